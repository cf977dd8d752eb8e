#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "base/file_io.h"
#include "base/rtf.h"
#include "tests/support/chat_fixture.h"

namespace lormika::test {
namespace {

using Lines = std::vector<std::string>;

// Every answer file here has one line, so its line draw is 0;
// forgetAnswersSaid() starts a case of a table afresh, with no answer said
// lately.
constexpr const char* kRepetition = "Ты это уже говорил.";
constexpr const char* kInsult = "Не ругайся.";
constexpr const char* kTooLong = "Слишком длинно.";
constexpr const char* kQuestionAnswer = "Спроси что-нибудь полегче.";
constexpr const char* kStatementAnswer = "Понятно.";

class ReplyTest : public ChatFixture {
 protected:
  ReplyTest() {
    platform.writeLines("Base\\Povtor.Dat", {kRepetition});
    platform.writeLines("Base\\X.Dat", {kInsult});
    platform.writeLines("Base\\BigString.Dat", {kTooLong});
    platform.writeLines("Base\\W1.Dat", {kQuestionAnswer});
    platform.writeLines("Base\\W2.Dat", {kStatementAnswer});
    platform.writeLines("Base\\AI.dat", {"заголовок", "Кстати, как погода?"});
    platform.writeBytes("Base\\Collection.Dat", "");
  }

  // The answers said lately, which the next draws would leave out.
  void forgetAnswersSaid() {
    chat::DialogueState& state = form().dialogue;
    state.lastAnswerOfKey.clear();
    state.lastQuestionAnswers.clear();
    state.lastStatementAnswers.clear();
    state.remarksSaid.clear();
  }

  // A remark never follows the first answer of a dialogue: a test of
  // remarks starts inside one, as if the user had said something before.
  void dialogueUnderWay() { form().Log.append(cp("USER:     Начнём.")); }

  void knowledge(const Lines& records) {
    Lines lines{"заголовок"};
    lines.insert(lines.end(), records.begin(), records.end());
    platform.writeLines("Base\\Words.Dat", lines);
  }

  // Types `typed` as the reply to a question the program asked, and checks
  // the phrase it is taken as: shown, logged, learned as an answer and as
  // the key line given.
  void expectReplyTakenAs(const char* typed, const char* phrase, const char* keyLine) {
    knowledge({"СПРОСИ^Как тебя зовут?;"});
    platform.writeLines("Base\\W1.Dat", {kQuestionAnswer});
    startAndSettle();
    sayWith("Спроси");
    sayWith(typed);
    EXPECT_EQ(display().end()[-2], phrase);
    EXPECT_EQ(log().end()[-2], std::string("USER:     ") + phrase);
    EXPECT_EQ(platform.readLines("Base\\W1.Dat"), (Lines{kQuestionAnswer, phrase}));
    EXPECT_EQ(platform.readLines("Base\\Words.Dat").back(), keyLine);
  }

  std::string lastLine() const {
    const Lines lines = display();
    return lines.empty() ? std::string() : lines.back();
  }

  std::string bytes(std::string_view programPath) const {
    return readWholeFile(platform.workingFolder().resolve(programPath)).value();
  }
  bool isRtf(std::string_view programPath) const { return bytes(programPath).starts_with("{\\rtf"); }

  // The sounds of the reply engine, without the key clicks of the input line.
  Lines replySounds() const {
    Lines played;
    std::copy_if(platform.sounds.begin(), platform.sounds.end(), std::back_inserter(played),
                 [](const std::string& name) { return name == "MP2" || name == "MP5"; });
    return played;
  }
};

TEST_F(ReplyTest, PhraseIsNormalisedShownLoggedAndAnswered) {
  knowledge({"ПРИВЕТ^Привет!;Здравствуй!;"});
  startAndSettle();
  platform.cursors.clear();
  sayWith("привет", {.answer = 1});

  EXPECT_EQ(display(), (Lines{"Привет.", "Здравствуй!"}));
  EXPECT_EQ(log(), (Lines{"USER:     Привет.", "CPU:     Здравствуй!"}));
  EXPECT_EQ(replySounds(), (Lines{"MP2", "MP5"}));
  EXPECT_EQ(platform.cursors, (std::vector<ui::Cursor>{ui::Cursor::Busy, ui::Cursor::Default}));
  const auto& shown = form().RE1.lines();
  EXPECT_EQ(shown[0].color, form().ColorDialog2.color);
  EXPECT_EQ(shown[0].font, form().FontDialog1.font);
  EXPECT_EQ(shown[1].color, form().ColorDialog3.color);
  EXPECT_EQ(shown[1].font, form().FontDialog2.font);
  EXPECT_EQ(utf(form().dialogue.CurrentPhrase), "Привет.");
  EXPECT_EQ(utf(form().dialogue.PreviousReply), "Здравствуй!");
  EXPECT_EQ(form().Input.text(), "");
  EXPECT_EQ(form().IdleTicks, 0);
  EXPECT_EQ(form().dialogue.BranchDepth, 1);
  EXPECT_EQ(form().dialogue.BranchLine, 1);
  EXPECT_FALSE(form().T9.enabled());
  EXPECT_TRUE(platform.errors.empty());
}

TEST_F(ReplyTest, RepetitionOfThePreviousPhraseIgnoresCaseAndKeepsTheBranch) {
  knowledge({"ПРИВЕТ^Привет!;"});
  startAndSettle();
  sayWith("Привет");
  sayWith("ПРИВЕТ", {.length = kNoLengthDraw});
  EXPECT_EQ(lastLine(), kRepetition);
  EXPECT_EQ(form().dialogue.BranchDepth, 1);
  EXPECT_EQ(form().dialogue.BranchLine, 1);
  // The display now ends with the repetition and its answer: the same
  // phrase said once more is compared with «ПРИВЕТ.» again.
  sayWith("привет", {.length = kNoLengthDraw});
  EXPECT_EQ(lastLine(), kRepetition);
}

TEST_F(ReplyTest, InsultsAreAnsweredAndCollected) {
  startAndSettle();
  static const struct Case {
    const char* phrase;
    bool insult;
  } cases[] = {{"Ты дура.", true},
               {"Ты ддура.", false},
               {"Лох.", false},
               {"Ты лох.", true},
               {"Наша команда выиграла.", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.phrase);
    forgetAnswersSaid();
    if (c.insult) {
      sayWith(c.phrase, {.length = kNoLengthDraw});
      EXPECT_EQ(lastLine(), kInsult);
    } else {
      sayWith(c.phrase);
      EXPECT_EQ(lastLine(), kStatementAnswer);
    }
  }
  EXPECT_EQ(platform.readLines("Base\\Collection.Dat"), (Lines{">>> Ты дура.", ">>> Ты лох."}));
  EXPECT_TRUE(isRtf("Base\\Collection.Dat"));
}

TEST_F(ReplyTest, LengthDrawDecidesWhetherALongPhraseIsMatched) {
  startAndSettle();
  static const struct Case {
    const char* name;
    std::size_t length;
    int draw;
    bool tooLong;
  } cases[] = {
      {"110 characters are matched", 110, kLengthLooked, false},
      {"111 characters get a length answer", 111, kLengthLooked, true},
      {"150 characters with r = 3", 150, 2, true},
      {"150 characters with r = 2 are matched", 150, kLengthIgnored, false},
      {"150 characters with r = 6 are matched", 150, 5, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string phrase = std::string(c.length - 1, static_cast<char>('a' + (&c - cases))) + ".";
    forgetAnswersSaid();
    sayWith(phrase, {.length = c.draw});
    EXPECT_EQ(lastLine(), c.tooLong ? kTooLong : kStatementAnswer);
  }
}

TEST_F(ReplyTest, BranchScanFollowsTwoDepthsAndLeavesTheBlock) {
  knowledge({"ПРИВЕТ^Привет!;Здравствуй!;",  // 1
             "_КАК ДЕЛА^",                   // 2: no answers yet
             "_КАК ДЕЛА^Хорошо.;",           // 3
             "__ХОРОШО^Я рад.;",             // 4
             "_ЧТО НОВОГО^Ничего.;",         // 5
             "КАК ДЕЛА^Нормально.;",         // 6
             "ХОРОШО^Ладно.;"});             // 7
  startAndSettle();
  static const struct Step {
    const char* phrase;
    const char* answer;
    int depth;
    int line;
  } steps[] = {
      {"Как дела?", "Нормально.", 1, 6},  // no branch context: main passes
      {"Привет", "Привет!", 1, 1},
      {"Как дела?", "Хорошо.", 2, 3},  // line 2 has no answers yet
      {"Хорошо", "Я рад.", 3, 4},
      // No line of depth 3 follows: the block ends at line 6, and the main
      // passes answer the same phrase.
      {"Хорошо!", "Ладно.", 1, 7},
      // The last line was answered: straight to the main passes, and the
      // line gives the answer it did not give last time.
      {"Привет!", "Здравствуй!", 1, 1},
      // Depth 1 again: the depth-2 line 4 is passed over.
      {"Что нового?", "Ничего.", 2, 5},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.phrase);
    sayWith(s.phrase);
    EXPECT_EQ(lastLine(), s.answer);
    EXPECT_EQ(form().dialogue.BranchDepth, s.depth);
    EXPECT_EQ(form().dialogue.BranchLine, s.line);
  }
  EXPECT_TRUE(platform.errors.empty());
}

TEST_F(ReplyTest, WholeKeysWinOverKeyWordsAndFarewellMarkSwitchesTheClosing) {
  knowledge({"", "БЕЗ ОТВЕТА", "КАК^", "КАК ДЕЛА^По словам.;", "ТВОИ^Целиком.;", "ПОКА^Пока!;@",
             "ДО СВИДАНИЯ^До встречи!@", "ПУСТО^;;"});
  startAndSettle();
  static const struct Case {
    const char* phrase;
    const char* answer;
    bool closing;
  } cases[] = {
      {"Как твои дела?", "Целиком.", false},  // pass 1 finds line 5 first
      {"Пока", "Пока!", true},
      {"Как у тебя дела?", "По словам.", false},  // pass 2 only
      {"До свидания", "До встречи!", true},       // no ";": the rest, without "@"
      {"Пусто", "", false},                       // an empty answer is a line too
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.phrase);
    sayWith(c.phrase);
    EXPECT_EQ(lastLine(), c.answer);
    EXPECT_EQ(form().T4.enabled(), c.closing);
  }
  EXPECT_EQ(log().back(), "CPU:     ");
  sayWith("Дела как?");
  EXPECT_EQ(lastLine(), kQuestionAnswer);
  EXPECT_EQ(form().dialogue.BranchDepth, 0);
}

// A large knowledge base is scanned in parts at once; the line chosen is
// the one a single scan from the top would choose, wherever the keys stand.
TEST_F(ReplyTest, MainPassesOverALargeKnowledgeBaseChooseAsOneScanFromTheTop) {
  constexpr int kRecords = 60'000;
  static const struct Case {
    const char* name;
    std::vector<std::pair<int, const char*>> records;  // line number and record
    const char* answer;
  } cases[] = {
      {"a whole key late wins over key words early",
       {{3, "ПРИВЕТ ДРУГ^По словам, рано.;"}, {57'000, "МОЙ ДРУГ^Целиком, поздно.;"}},
       "Целиком, поздно."},
      {"the earlier of two whole keys",
       {{30'000, "ПРИВЕТ^Целиком, в середине.;"}, {57'000, "МОЙ ДРУГ^Целиком, поздно.;"}},
       "Целиком, в середине."},
      {"the earlier of two keys by words",
       {{30'000, "ПРИВЕТ ДРУГ^По словам, в середине.;"}, {57'000, "ПРИВЕТ МОЙ ДРУГ^По словам, поздно.;"}},
       "По словам, в середине."},
      {"key words only",
       {{40'000, "ПРИВЕТ ДРУГ^По словам, в середине.;"}, {59'999, "МОЙ ПРИВЕТ^Нет.;"}},
       "По словам, в середине."},
  };
  Lines records;
  for (int i = 1; i <= kRecords; ++i) records.push_back("ЩЩЩ " + std::to_string(i) + "^Нет.;");
  startAndSettle();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Lines lines = records;
    for (const auto& [number, record] : c.records) lines[static_cast<std::size_t>(number - 1)] = record;
    knowledge(lines);
    form().dialogue.BranchDepth = 0;
    form().Log.clear();  // the same phrase again is no repetition here
    sayWith("Привет, мой друг");
    EXPECT_EQ(lastLine(), c.answer);
  }
}

TEST_F(ReplyTest, FirstPhraseOfARunLearnsOnlyItsKeyAndOnlyWhenItIsAnAnswer) {
  platform.writeLines("Base\\W2.Dat", {kStatementAnswer, "Петя."});
  knowledge({});
  const std::string w1 = bytes("Base\\W1.Dat");
  const std::string w2 = bytes("Base\\W2.Dat");
  const std::string words = bytes("Base\\Words.Dat");
  startAndSettle();

  sayWith("Вася");
  EXPECT_EQ(lastLine(), kStatementAnswer);
  EXPECT_EQ(bytes("Base\\Words.Dat"), words);
  EXPECT_EQ(bytes("Base\\W1.Dat"), w1);
  EXPECT_EQ(bytes("Base\\W2.Dat"), w2);

  // A fresh run: the phrase stands in the file that answers it.
  form().dialogue = chat::DialogueState{};
  sayWith("Петя", {.answer = 1});
  EXPECT_EQ(lastLine(), "Петя.");
  EXPECT_EQ(platform.readLines("Base\\Words.Dat"), (Lines{"заголовок", "ПЕТЯ.^"}));
  EXPECT_TRUE(isRtf("Base\\Words.Dat"));
  EXPECT_EQ(bytes("Base\\W1.Dat"), w1);
  EXPECT_EQ(bytes("Base\\W2.Dat"), w2);
}

// Regression: the answered line used to move to the end, leaving its branch
// lines under the line before it, which then answered them.
TEST_F(ReplyTest, ReplyToAQuestionBecomesItsAnswerWhereTheQuestionStandsWithItsBranches) {
  knowledge({"ПОЗНАКОМИМСЯ^Как тебя зовут?;", "КАК ТЕБЯ ЗОВУТ?^Лормика.;", "_А ТЕБЯ^Я же сказала.;",
             "ДРУГОЕ^Другое.;"});
  startAndSettle();
  sayWith("Познакомимся");
  ASSERT_EQ(lastLine(), "Как тебя зовут?");

  sayWith("Петя.");
  EXPECT_EQ(lastLine(), kStatementAnswer);
  EXPECT_EQ(platform.readLines("Base\\W1.Dat"), (Lines{kQuestionAnswer, "Петя."}));
  EXPECT_TRUE(isRtf("Base\\W1.Dat"));
  EXPECT_EQ(platform.readLines("Base\\W2.Dat"), (Lines{kStatementAnswer}));
  const Lines learned{"заголовок",
                      "ПОЗНАКОМИМСЯ^Как тебя зовут?;",
                      "КАК ТЕБЯ ЗОВУТ?^Лормика.;Петя.;",
                      "_А ТЕБЯ^Я же сказала.;",
                      "ДРУГОЕ^Другое.;",
                      "ПЕТЯ.^"};
  EXPECT_EQ(platform.readLines("Base\\Words.Dat"), learned);
  EXPECT_TRUE(isRtf("Base\\Words.Dat"));
  EXPECT_EQ(utf(form().RE2.lines()), learned);

  static const struct Step {
    const char* phrase;
    int answerDraw;
    const char* answer;
  } steps[] = {
      {"Познакомимся", kFirst, "Как тебя зовут?"},
      {"А тебя?", kFirst, kQuestionAnswer},  // no follow-up of ПОЗНАКОМИМСЯ
      {"Как тебя зовут?", 1, "Петя."},       // the learned answer
      {"А тебя?", kFirst, "Я же сказала."},  // and its branch still follows it
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.phrase);
    sayWith(s.phrase, {.answer = s.answerDraw});
    EXPECT_EQ(lastLine(), s.answer);
  }
}

// Regression: a learned "?^" soon took the reply meant for every question.
TEST_F(ReplyTest, PunctuationAloneIsNeverLearnedAsAKey) {
  knowledge({"ПРИВЕТ^Как дела?;"});
  const Lines words = platform.readLines("Base\\Words.Dat");
  startAndSettle();
  for (const char* phrase : {"?", "!!!", "..."}) {
    SCOPED_TRACE(phrase);
    sayWith("Привет");
    sayWith(phrase);
    EXPECT_EQ(platform.readLines("Base\\Words.Dat"), words);
  }
  EXPECT_EQ(platform.readLines("Base\\W1.Dat"), (Lines{kQuestionAnswer, "?", "!!!", "..."}));
}

TEST_F(ReplyTest, LearningIntoAnEmptyKnowledgeBaseWritesAHeaderFirst) {
  platform.writeBytes("Base\\Words.Dat", "");
  startAndSettle();
  sayWith("Вася");
  sayWith("Петя");
  const Lines words = platform.readLines("Base\\Words.Dat");
  ASSERT_EQ(words.size(), 2u);
  EXPECT_FALSE(words[0].empty());
  EXPECT_NE(words[0], "ПЕТЯ.^");
  EXPECT_EQ(words[1], "ПЕТЯ.^");
}

// Regression: a phrase said again in a later run was added to the answer
// file of the previous answer's kind each time, though that file held it
// already, and was drawn the more often for it.
TEST_F(ReplyTest, LearningAddsAPhraseToAnAnswerFileOnlyOnce) {
  knowledge({"СПРОСИ^Как тебя зовут?;"});
  startAndSettle();
  for (int run = 1; run <= 2; ++run) {
    SCOPED_TRACE(run);
    form().dialogue = chat::DialogueState{};
    form().Log.clear();
    sayWith("Спроси");
    // Not in Base\W2.Dat, which answers it; in Base\W1.Dat from the second run on.
    sayWith("Петя.");
    EXPECT_EQ(lastLine(), kStatementAnswer);
    EXPECT_EQ(platform.readLines("Base\\W1.Dat"), (Lines{kQuestionAnswer, "Петя."}));
    EXPECT_EQ(platform.readLines("Base\\W2.Dat"), (Lines{kStatementAnswer}));
    EXPECT_EQ(platform.readLines("Base\\Words.Dat"),
              (Lines{"заголовок", "СПРОСИ^Как тебя зовут?;", "ПЕТЯ.^"}));
  }
}

TEST_F(ReplyTest, FilteredPhrasesAreAnsweredButNotLearned) {
  knowledge({"СПРОСИ^Как тебя зовут?;"});
  const std::string words = bytes("Base\\Words.Dat");
  const std::string w1 = bytes("Base\\W1.Dat");
  const std::string w2 = bytes("Base\\W2.Dat");
  startAndSettle();
  sayWith("Спроси");
  sayWith("Меня зовут Петя.");
  EXPECT_EQ(lastLine(), kStatementAnswer);
  EXPECT_TRUE(form().dialogue.FilterHit);
  EXPECT_EQ(utf(form().dialogue.PreviousReply), kStatementAnswer);
  EXPECT_EQ(bytes("Base\\Words.Dat"), words);
  EXPECT_EQ(bytes("Base\\W1.Dat"), w1);
  EXPECT_EQ(bytes("Base\\W2.Dat"), w2);
}

// The input line keeps reserved characters for the layout conversion; the
// phrase taken from it leaves them behind, so none is shown, logged or
// stored. Spaces typed after the last word, or left there by a dropped
// reserved character, would stand before the final full stop and in the key
// learned; a tab or another control character, which pasted text can hold,
// would show as a box.
TEST_F(ReplyTest, PhraseIsTakenWithoutReservedCharactersOuterSpacesOrControlCharacters) {
  static const struct Case {
    const char* name;
    const char* typed;
    const char* phrase;
    const char* keyLine;
  } cases[] = {
      {"semicolon", "Петя;", "Петя.", "ПЕТЯ.^"},
      {"every reserved character", "П_е^т@я;", "Петя.", "ПЕТЯ.^"},
      {"reserved in the middle", "Петя; Вася", "Петя Вася.", "ПЕТЯ ВАСЯ.^"},
      {"after the last word", "петя  ", "Петя.", "ПЕТЯ.^"},
      {"before the first word", "  петя", "Петя.", "ПЕТЯ.^"},
      {"before a dropped semicolon", "петя ;", "Петя.", "ПЕТЯ.^"},
      {"spaces inside stay", "петя  и вася ", "Петя  и вася.", "ПЕТЯ  И ВАСЯ.^"},
      {"a tab between words", "петя\tвася", "Петя вася.", "ПЕТЯ ВАСЯ.^"},
      {"controls at the end", "петя\x1b[0m\x01\x7f", "Петя [0m.", "ПЕТЯ [0M.^"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    expectReplyTakenAs(c.typed, c.phrase, c.keyLine);
  }

  startAndSettle();
  sayWith("Ты дура;", {.length = kNoLengthDraw});
  EXPECT_EQ(platform.readLines("Base\\Collection.Dat"), Lines{">>> Ты дура."});

  // Nothing but reserved characters or spaces: nothing to answer, as an
  // empty line is, and the line keeps what was typed.
  const auto shown = display().size();
  for (const char* blank : {";_;", "   ", "\t\r\n"}) {
    say(blank);
    EXPECT_EQ(display().size(), shown);
    EXPECT_EQ(form().Input.text(), blank);
  }
}

TEST_F(ReplyTest, KnowledgeBaseAnswersNeverTriggerLearning) {
  knowledge({"СПРОСИ^Как тебя зовут?;", "ПЕТЯ^Привет, Петя!;"});
  const std::string words = bytes("Base\\Words.Dat");
  startAndSettle();
  sayWith("Спроси");
  sayWith("Петя");
  sayWith("Ты дура", {.length = kNoLengthDraw});
  EXPECT_EQ(utf(form().dialogue.PreviousReply), kInsult);
  EXPECT_EQ(bytes("Base\\Words.Dat"), words);
  EXPECT_EQ(platform.readLines("Base\\W1.Dat"), (Lines{kQuestionAnswer}));
}

TEST_F(ReplyTest, MissingFileEndsTheAnswerAndKeepsWhatWasSaved) {
  startAndSettle();
  static const struct Case {
    const char* missing;
    const char* phrase;
    int draws;                 // made before the failing load
    const char* workingLine0;  // RE2 holds the file loaded last
  } cases[] = {
      {"Words.Dat", "Петя.", 1, nullptr},        // the length draw
      {"W2.Dat", "Вася.", 1, "заголовок"},       // the fall-back file
      {"W1.Dat", "Коля.", 2, kStatementAnswer},  // learning, after the answer «...?»
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.missing);
    knowledge({"СПРОСИ^Как тебя зовут?;"});
    platform.writeLines("Base\\W1.Dat", {kQuestionAnswer});
    platform.writeLines("Base\\W2.Dat", {kStatementAnswer});
    const std::string words = bytes("Base\\Words.Dat");
    const std::string missing = std::string("Base/") + c.missing;
    std::filesystem::remove(platform.workingFolder().resolve(missing));
    form().dialogue.PreviousReply = cp("Как тебя зовут?");
    platform.errors.clear();
    const auto shownBefore = display().size();

    for (int i = 0; i < c.draws; ++i) platform.scripted().script({0});
    say(c.phrase);
    EXPECT_TRUE(platform.scripted().scriptUsedUp());
    ASSERT_EQ(platform.errors.size(), 1u);
    EXPECT_EQ(platform.errors[0].message,
              "Не удаётся открыть файл " + missing + ": нет такого файла или папки.");
    // Shown and logged, not answered, not delivered, nothing written.
    EXPECT_EQ(display().size(), shownBefore + 1);
    EXPECT_EQ(lastLine(), c.phrase);
    EXPECT_EQ(log().back(), std::string("USER:     ") + c.phrase);
    EXPECT_EQ(utf(form().dialogue.PreviousReply), "Как тебя зовут?");
    EXPECT_EQ(utf(form().Input.text()), c.phrase);
    EXPECT_EQ(app().cursor(), ui::Cursor::Default);
    if (c.workingLine0 != nullptr) {
      EXPECT_EQ(bytes("Base\\Words.Dat"), words);
      EXPECT_EQ(utf(form().RE2.line(0)), c.workingLine0);
    }
  }
}

// Learning writes the key line and the new answer in one save; a disk that
// has room for the key line alone gets that, as if the two had been saved
// one after the other and the second had failed.
TEST_F(ReplyTest, KeyLineStaysSavedWhenTheNewAnswerCannotBe) {
  knowledge({"СПРОСИ^Как тебя зовут?;", "КАК ТЕБЯ ЗОВУТ?^Меня зовут Лормика.;", "ДРУГОЕ^Другое.;"});
  startAndSettle();
  sayWith("Спроси");
  const Lines keyLineOnly{"заголовок", "СПРОСИ^Как тебя зовут?;", "КАК ТЕБЯ ЗОВУТ?^Меня зовут Лормика.;",
                          "ДРУГОЕ^Другое.;", "ПЕТЯ.^"};
  std::vector<std::string> keyLineOnly1251;
  for (const std::string& line : keyLineOnly) keyLineOnly1251.push_back(cp(line));
  const auto room = static_cast<rlim_t>(writeRtf(keyLineOnly1251).size());

  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{room, room};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    platform.scripted().script({kLengthLooked, kFirst});
    say("Петя.");
    const bool reported =
        platform.errors.size() == 1 &&
        platform.errors[0].message == "Не удаётся создать файл Base/Words.Dat: файл слишком велик.";
    const bool pointerBack = app().cursor() == ui::Cursor::Default;
    ::_exit(reported && lastLine() == "Петя." && pointerBack ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0)
      << "the failed save was not reported, the answer was delivered or the pointer stayed busy";
  EXPECT_EQ(platform.readLines("Base\\Words.Dat"), keyLineOnly);
  EXPECT_EQ(platform.readLines("Base\\W1.Dat"), (Lines{kQuestionAnswer, "Петя."}));
  for (const auto& entry : std::filesystem::directory_iterator(platform.root() / "Base")) {
    EXPECT_NE(entry.path().filename().string().front(), '.') << "a temporary file is left";
  }
}

// Regression: a missing remarks file used to stop delivery half-way, and the
// remark then showed a raw line of whatever file was loaded last.
TEST_F(ReplyTest, MissingRemarkFileIsReportedOnceAndTheAnswerIsDelivered) {
  knowledge({"СПРОСИ^Как тебя зовут?;", "ПРИВЕТ^Привет!;"});
  startAndSettle();
  form().T2.setEnabled(false);
  sayWith("Спроси");
  std::filesystem::remove(platform.workingFolder().resolve("Base\\AI.dat"));
  sayWith("Петя.", {.remark = kRemark});
  ASSERT_EQ(platform.errors.size(), 1u);
  EXPECT_EQ(platform.errors[0].message, "Не удаётся открыть файл Base/AI.dat: нет такого файла или папки.");
  EXPECT_EQ(platform.readLines("Base\\Words.Dat").back(), "ПЕТЯ.^");
  EXPECT_EQ(utf(form().dialogue.PreviousReply), kStatementAnswer);
  EXPECT_EQ(form().Input.text(), "");
  EXPECT_FALSE(form().T9.enabled());

  sayWith("Привет", {.remark = kRemark});
  platform.advance(5000);
  EXPECT_EQ(display(),
            (Lines{"Спроси.", "Как тебя зовут?", "Петя.", kStatementAnswer, "Привет.", "Привет!"}));
  EXPECT_EQ(platform.errors.size(), 1u);

  // Once the file can be read, remarks come again, and a later failure is
  // reported afresh.
  platform.writeLines("Base\\AI.dat", {"заголовок", "Кстати, как погода?"});
  sayWith("Петя.", {.remark = kRemark});
  platform.scripted().script({0});
  platform.advance(2000);
  EXPECT_EQ(lastLine(), "Кстати, как погода?");
  std::filesystem::remove(platform.workingFolder().resolve("Base\\AI.dat"));
  sayWith("Привет", {.remark = kRemark});
  EXPECT_EQ(platform.errors.size(), 2u);
}

// Regression: the remark was drawn from the working buffer, which by then
// may hold another file.
TEST_F(ReplyTest, RemarkIsALineOfTheRemarksFileWhateverWasLoadedSince) {
  const struct Case {
    const char* name;
    std::function<void()> between;
  } cases[] = {
      {"a greeting",
       [this] {
         platform.scripted().script({0, 0});
         form().T10.setEnabled(true);
         platform.advance(15);
       }},
      {"an exit that failed",
       [this] {
         std::filesystem::create_directories(platform.root() / "Base" / "Log.Tarvel");
         choose(form().N4);
         std::filesystem::remove(platform.root() / "Base" / "Log.Tarvel");
       }},
  };
  knowledge({"ПОКА^Пока!;@", "ПРИВЕТ^Привет!;"});
  platform.writeLines("Base\\Begin.dat", {"Здравствуй!"});
  startAndSettle();
  form().T2.setEnabled(false);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    form().Log.clear();
    dialogueUnderWay();
    sayWith("Привет", {.remark = kRemark});
    c.between();
    platform.scripted().script({0});
    platform.advance(2000);
    EXPECT_EQ(lastLine(), "Кстати, как погода?");
    EXPECT_EQ(log().back(), "CPU:     Кстати, как погода?");
  }
}

TEST_F(ReplyTest, RepetitionIsOfTheUsersOwnPreviousPhrase) {
  knowledge({"КАК ДЕЛА^Хорошо.;"});
  startAndSettle();
  form().T2.setEnabled(false);
  dialogueUnderWay();
  static const struct Step {
    const char* phrase;
    AnswerDraws draws;
    const char* answer;
  } steps[] = {
      {"Как дела?", {.remark = kRemark}, "Хорошо."},
      // A remark stands between the two.
      {"Как дела?", {.length = kNoLengthDraw, .remark = kRemark}, kRepetition},
      // The program said it; the user did not.
      {"Хорошо.", {}, kStatementAnswer},
      {"хорошо", {.length = kNoLengthDraw}, kRepetition},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.phrase);
    sayWith(s.phrase, s.draws);
    EXPECT_EQ(lastLine(), s.answer);
    if (form().T9.enabled()) platform.scripted().script({0});
    platform.advance(2000);
  }
  EXPECT_EQ(display(), (Lines{"Как дела?", "Хорошо.", "Кстати, как погода?", "Как дела?", kRepetition,
                              "Кстати, как погода?", "Хорошо.", kStatementAnswer, "Хорошо.", kRepetition}));
}

TEST_F(ReplyTest, MissingCollectionIsStartedByTheFirstInsult) {
  std::filesystem::remove(platform.workingFolder().resolve("Base\\Collection.Dat"));
  startAndSettle();
  sayWith("Ты дура", {.length = kNoLengthDraw});
  EXPECT_EQ(lastLine(), kInsult);
  EXPECT_EQ(platform.readLines("Base\\Collection.Dat"), (Lines{">>> Ты дура."}));
  EXPECT_TRUE(platform.errors.empty());
}

// A remark two seconds after an answer would stand in front of the user's
// reply to a question, and after the first answer of a dialogue in front
// of that answer; the one still pending is dropped then too.
TEST_F(ReplyTest, NoRemarkFollowsAQuestionOrTheFirstAnswerOfADialogue) {
  knowledge({"ПРИВЕТ^Привет!;", "СПРОСИ^Как тебя зовут?;", "ПОКА^Пока!;"});
  startAndSettle();
  form().T2.setEnabled(false);
  static const struct Step {
    const char* phrase;
    bool remark;
  } steps[] = {{"Привет", false}, {"Пока", true}, {"Спроси", false}, {"Привет", true}};
  for (const Step& step : steps) {
    SCOPED_TRACE(step.phrase);
    sayWith(step.phrase, {.remark = kRemark});
    EXPECT_EQ(form().T9.enabled(), step.remark);
  }
  form().T9.setEnabled(false);
  platform.advance(5000);
  EXPECT_EQ(display(), (Lines{"Привет.", "Привет!", "Пока.", "Пока!", "Спроси.", "Как тебя зовут?", "Привет.",
                              "Привет!"}));
}

TEST_F(ReplyTest, RemarkComesOnTheSecondTickOfT9) {
  knowledge({"ПРИВЕТ^Привет!;", "ПОКА^Пока!;"});
  platform.writeLines("Base\\AI.dat", {"заголовок", "Кстати, как погода?", "Мне нравится болтать."});
  startAndSettle();
  // The idle phrases draw on every tick of their own; here only T9 draws.
  form().T2.setEnabled(false);
  dialogueUnderWay();
  sayWith("Привет", {.remark = kRemark});
  EXPECT_TRUE(form().T9.enabled());
  EXPECT_EQ(utf(form().remarks.line(2)), "Мне нравится болтать.");
  platform.sounds.clear();
  platform.cursors.clear();

  platform.advance(1000);
  EXPECT_EQ(form().RemarkDelay, 500);
  EXPECT_EQ(display().size(), 2u);
  platform.scripted().script({1});  // line 1 + 1 of the two after line 0
  platform.advance(999);
  EXPECT_EQ(display().size(), 2u);
  platform.advance(1);
  EXPECT_EQ(lastLine(), "Мне нравится болтать.");
  EXPECT_EQ(log().back(), "CPU:     Мне нравится болтать.");
  EXPECT_EQ(replySounds(), (Lines{"MP5"}));
  EXPECT_EQ(platform.cursors, (std::vector<ui::Cursor>{ui::Cursor::Busy, ui::Cursor::Default}));
  EXPECT_FALSE(form().T9.enabled());
  EXPECT_EQ(form().RemarkDelay, 0);
  EXPECT_EQ(utf(form().dialogue.PreviousReply), "Привет!");
  EXPECT_TRUE(platform.scripted().scriptUsedUp());
}

TEST_F(ReplyTest, NextAnswerKeepsOrCancelsAPendingRemark) {
  knowledge({"ПРИВЕТ^Привет!;", "ПОКА^Пока!;", "ДА^Да.;"});
  platform.writeLines("Base\\AI.dat", {"заголовок"});
  startAndSettle();
  form().T2.setEnabled(false);
  dialogueUnderWay();
  sayWith("Привет", {.remark = kRemark});
  platform.advance(1000);
  sayWith("Пока", {.remark = kRemark});
  // Kept: the timer runs on, so its second tick comes a second later.
  platform.scripted().script({0});
  platform.advance(1000);
  EXPECT_EQ(display(), (Lines{"Привет.", "Привет!", "Пока.", "Пока!", ""}));  // AI.dat has no remark

  sayWith("Привет", {.remark = kRemark});
  platform.advance(1000);
  sayWith("Да");
  platform.advance(5000);
  EXPECT_EQ(lastLine(), "Да.");
  EXPECT_EQ(form().RemarkDelay, 500);
  // The half-counted delay makes the next remark come on the first tick.
  sayWith("Пока", {.remark = kRemark});
  platform.scripted().script({0});
  platform.advance(1000);
  EXPECT_EQ(lastLine(), "");
  EXPECT_FALSE(form().T9.enabled());
}

TEST_F(ReplyTest, CpuCpuModeAnswersTheExternalPhraseAndWritesTheAnswerBack) {
  knowledge({"ПРИВЕТ^Привет!;"});
  startAndSettle();
  form().Cpu31.setChecked(true);
  platform.writeLines("Ext\\Txt.Dat", {"старое"});
  choose(form().N38);
  type(editor().Edit1, "Ext\\Txt.Dat");
  click(editor().Button1);

  // An empty phrase is ignored: nothing is drawn, shown or written.
  form().LoadtxtCpuCpu.assign({""});
  type(form().Input, "не отсюда");
  click(form().Speak);
  EXPECT_TRUE(display().empty());
  EXPECT_TRUE(log().empty());
  EXPECT_EQ(platform.readLines("Ext\\Txt.Dat"), (Lines{"старое"}));

  form().LoadtxtCpuCpu.assign({cp("привет"), cp("вторая строка")});
  scriptAnswer();
  click(form().Speak);
  EXPECT_TRUE(platform.scripted().scriptUsedUp());
  EXPECT_EQ(display(), (Lines{"Привет.", "Привет!"}));
  EXPECT_EQ(platform.readLines("Ext\\Txt.Dat"), (Lines{"Привет!"}));
  EXPECT_TRUE(isRtf("Ext\\Txt.Dat"));
  EXPECT_EQ(utf(form().LoadtxtCpuCpu.lines()), (Lines{"Привет!"}));
  EXPECT_TRUE(platform.errors.empty());
}

// Another program that rewrites a file in place with bytes of the same
// size and sets its modification time back, as an editor quick enough to
// save within the same second might: only the change time tells.
void rewriteInAnotherProcess(const std::filesystem::path& file, const std::string& bytes) {
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    struct stat old {};
    if (::stat(file.c_str(), &old) != 0 || old.st_size != std::ssize(bytes)) ::_exit(1);
    const int fd = ::open(file.c_str(), O_WRONLY);
    const bool rewritten =
        fd >= 0 && ::pwrite(fd, bytes.data(), bytes.size(), 0) == std::ssize(bytes) && ::close(fd) == 0;
    const struct timespec times[2] = {old.st_atim, old.st_mtim};
    ::_exit(rewritten && ::utimensat(AT_FDCWD, file.c_str(), times, 0) == 0 ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
      << "the other process could not rewrite " << file;
}

TEST_F(ReplyTest, KnowledgeBaseChangedInPlaceByAnotherProgramIsSeenAtTheNextAnswer) {
  knowledge({"ПРИВЕТ^Здравствуй!;"});
  // Old enough for its lines to be kept from the start-up load on.
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  startAndSettle();
  sayWith("Привет");
  EXPECT_EQ(lastLine(), "Здравствуй!");

  const std::filesystem::path words = platform.workingFolder().resolve("Base\\Words.Dat");
  rewriteInAnotherProcess(words, cp("заголовок\r\nПРИВЕТ^Доброе утро;\r\n"));
  sayWith("Ну привет");
  EXPECT_EQ(lastLine(), "Доброе утро");

  // Learning saves the file as RTF and keeps what it wrote; a change made
  // right after is seen all the same.
  sayWith("Сегодня тепло");
  EXPECT_EQ(platform.readLines("Base\\Words.Dat"),
            (Lines{"заголовок", "ПРИВЕТ^Доброе утро;", "СЕГОДНЯ ТЕПЛО.^"}));
  rewriteInAnotherProcess(words,
                          writeRtf({cp("заголовок"), cp("ПРИВЕТ^Здравствуй!;"), cp("СЕГОДНЯ ТЕПЛО.^")}));
  sayWith("Привет же");
  EXPECT_EQ(lastLine(), "Здравствуй!");
  EXPECT_TRUE(platform.errors.empty());
}

}  // namespace
}  // namespace lormika::test
