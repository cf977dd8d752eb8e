/*
 * Tests how the chat picks its replies: from the knowledge base, from the fall-back files and from
 * the remarks, and how it learns new keys. Texts are written in UTF-8, turned into code page 1251
 * for the engine and turned back for comparison. A `DialogueState` carries the branch position and
 * the answers given lately from one call to the next. A scripted random source supplies each draw,
 * so an expected answer follows from the list of candidates and the index drawn.
 */
#include "chat/reply_engine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/cp1251.h"
#include "fast/engines.h"
#include "tests/support/acceleration.h"
#include "tests/support/test_platform.h"
#include "tests/support/text.h"

namespace lormika::chat {
namespace {

using test::cp;
using test::utf;
using Lines = std::vector<std::string>;

LineBuffer knowledgeBase(const Lines& records) {
  std::vector<std::string> lines{cp("заголовок")};
  for (const std::string& record : records) lines.push_back(cp(record));
  LineBuffer words;
  words.assign(lines);
  return words;
}

struct Branch {
  int depth;
  int line;
};

// One knowledge base for the table: a greeting with a branch two levels
// deep, a key without answers yet, keys that match only word by word, and
// a farewell.
const Lines kRecords = {
    "ПРИВЕТ^Привет!;Здравствуй!;",  // 1
    "_КАК ДЕЛА^",                   // 2: no answers yet
    "_КАК ДЕЛА^Хорошо.;",           // 3
    "__ХОРОШО^Я рад.;",             // 4
    "_ЧТО НОВОГО^Ничего.;",         // 5
    "КАК ДЕЛА^Нормально.;",         // 6
    "ХОРОШО^Ладно.;",               // 7
    "ТВОИ^Целиком.;",               // 8
    "ПОКА^Пока!;@",                 // 9
    "ЗАГЛЯНИ^",                     // 10: no answers yet
};

TEST(ReplyEngine, KnowledgeAnswerFollowsThePassesTheBranchAndTheDraw) {
  static const struct Case {
    const char* name;
    const char* phrase;
    Branch before;
    int draw;  // of the line's answer
    int line;  // 0: no key matched
    const char* answer;
    Branch after;
    bool farewell;
  } cases[] = {
      {"whole key, first answer", "Привет.", {0, 0}, 0, 1, "Привет!", {1, 1}, false},
      {"whole key, second answer", "Привет.", {0, 0}, 1, 1, "Здравствуй!", {1, 1}, false},
      {"no branch: the main line", "Как дела?", {0, 0}, 0, 6, "Нормально.", {1, 6}, false},
      {"follow-up after the greeting, past a key without answers",
       "Как дела?",
       {1, 1},
       0,
       3,
       "Хорошо.",
       {2, 3},
       false},
      {"a deeper follow-up", "Хорошо.", {2, 3}, 0, 4, "Я рад.", {3, 4}, false},
      {"block ends: the main passes take the same phrase", "Хорошо!", {3, 4}, 0, 7, "Ладно.", {1, 7}, false},
      {"depth 1 passes over a depth-2 line", "Что нового?", {1, 1}, 0, 5, "Ничего.", {2, 5}, false},
      {"after the last line: straight to the main passes",
       "Привет!",
       {1, 10},
       0,
       1,
       "Привет!",
       {1, 1},
       false},
      {"a whole key later wins over key words earlier",
       "Как твои дела?",
       {0, 0},
       0,
       8,
       "Целиком.",
       {1, 8},
       false},
      {"key words apart", "Как у тебя дела?", {0, 0}, 0, 6, "Нормально.", {1, 6}, false},
      {"farewell", "Пока.", {0, 0}, 0, 9, "Пока!", {1, 9}, true},
      {"no follow-up takes it: the main passes", "Пока.", {1, 1}, 0, 9, "Пока!", {1, 9}, true},
      {"words reversed: nothing", "Дела как?", {0, 0}, -1, 0, "", {0, 0}, false},
      {"a key without answers never matches", "Загляни.", {0, 0}, -1, 0, "", {0, 0}, false},
      {"branch ended, nothing matched: depth 0", "Загляни.", {2, 3}, -1, 0, "", {0, 3}, false},
  };
  const LineBuffer words = knowledgeBase(kRecords);
  const fast::Engines accelerator(test::runAcceleration());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new state for each row, so that an answer given in one row is not left out in another.
    DialogueState state;
    state.BranchDepth = c.before.depth;
    state.BranchLine = c.before.line;
    test::ScriptedRandom random;
    // Rows without a match script no draw. The check after the call shows that a scripted draw was
    // really asked for.
    if (c.draw >= 0) random.script({c.draw});
    const auto answer = answerFromKnowledge(words, UpperPhrase(cp(c.phrase)), state, random, accelerator);
    EXPECT_TRUE(random.scriptUsedUp());
    ASSERT_EQ(answer.has_value(), c.line != 0);
    if (answer) {
      EXPECT_EQ(answer->line, c.line);
      EXPECT_EQ(utf(answer->text), c.answer);
      EXPECT_EQ(answer->farewell, c.farewell);
    }
    EXPECT_EQ(state.BranchDepth, c.after.depth);
    EXPECT_EQ(state.BranchLine, c.after.line);
  }
}

// Each step draws `draw` among the answers left: the line's own without the
// one its key gave last, while it has another.
TEST(ReplyEngine, ALineDoesNotGiveTheAnswerItGaveLastTime) {
  const LineBuffer words = knowledgeBase({"ПРИВЕТ^Привет!;Здравствуй!;Хай!;", "ДА^Да.;Да.;", "ПОКА^Пока!;"});
  // Traced for the greeting: draw 0 of all three gives Привет!; without it, 0 gives Здравствуй!;
  // without that one, Привет! and Хай! are left and 1 gives Хай!; then 1 of Привет! and
  // Здравствуй! gives the latter. ПОКА has a single answer and repeats it.
  static const struct Step {
    const char* phrase;
    int draw;
    const char* answer;
  } steps[] = {
      {"Привет.", 0, "Привет!"}, {"Привет.", 0, "Здравствуй!"},
      {"Привет.", 1, "Хай!"},    {"Привет.", 1, "Здравствуй!"},
      {"Да.", 1, "Да."},         {"Да.", 0, "Да."},
      {"Пока.", 0, "Пока!"},     {"Пока.", 0, "Пока!"},
  };
  const fast::Engines accelerator(test::runAcceleration());
  DialogueState state;
  test::ScriptedRandom random;
  for (const Step& s : steps) {
    SCOPED_TRACE(s.answer);
    // Sends every phrase through the main passes again. The rest of the state is kept, as it holds
    // the answer each key gave last.
    state.BranchDepth = 0;
    random.script({s.draw});
    const auto answer = answerFromKnowledge(words, UpperPhrase(cp(s.phrase)), state, random, accelerator);
    ASSERT_TRUE(answer);
    EXPECT_EQ(utf(answer->text), s.answer);
  }
}

TEST(ReplyEngine, FallBackFilesLeaveOutTheirLastTenAnswers) {
  std::vector<std::string> lines(12);
  for (std::size_t i = 0; i < lines.size(); ++i) lines[i] = std::to_string(i);
  LineBuffer questions;
  questions.assign(lines);
  LineBuffer statements;
  statements.assign({"один"});
  DialogueState state;
  test::ScriptedRandom random;
  std::vector<std::string> said;
  // Always the first line left: lines 0 to 9, then 10, the first not among
  // the last ten, then 0 again, which 10 pushed out of them.
  for (int i = 0; i < 12; ++i) {
    random.script({0});
    said.push_back(drawFallBackAnswer(questions, fallBackFile("Вопрос?"), state, random));
    // The other file keeps its own last answers: its one line is said again.
    random.script({0});
    EXPECT_EQ(drawFallBackAnswer(statements, fallBackFile("Утверждение."), state, random), "один");
  }
  EXPECT_EQ(said, (std::vector<std::string>{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "0"}));
  random.script({1});
  EXPECT_EQ(drawFallBackAnswer(questions, fallBackFile("Вопрос?"), state, random), "11");
  // An empty file yields an empty answer and needs no draw.
  EXPECT_EQ(drawFallBackAnswer(LineBuffer(), fallBackFile("Вопрос?"), state, random), "");
}

TEST(ReplyEngine, RemarksComeEachOnceARoundAndOnlyWhereTheyFit) {
  LineBuffer remarks;
  remarks.assign({cp("заголовок"), cp("Кстати."), cp("Между прочим."), cp("Знаешь?")});
  DialogueState state;
  test::ScriptedRandom random;
  // The last of a round is left out of the first draw of the next.
  random.script({0, 0, 0, 0, 0, 1});
  std::vector<std::string> said(6);
  for (std::string& remark : said) remark = utf(drawRemark(remarks, state, random));
  EXPECT_EQ(said, (std::vector<std::string>{"Кстати.", "Между прочим.", "Знаешь?", "Кстати.", "Между прочим.",
                                            "Знаешь?"}));
  EXPECT_TRUE(random.scriptUsedUp());

  LineBuffer one;
  one.assign({cp("заголовок"), cp("Кстати.")});
  // A single remark has to repeat, since leaving it out would leave nothing to say.
  for (int i = 0; i < 2; ++i) EXPECT_EQ(utf(drawRemark(one, state, random)), "Кстати.");
  LineBuffer none;
  none.assign({cp("заголовок")});
  EXPECT_EQ(drawRemark(none, state, random), "");

  // A remark never follows when the flag `first` is set, nor after an answer with a question mark
  // anywhere in it, even if a later sentence ends otherwise. An empty answer does not prevent it.
  static const struct Case {
    const char* answer;
    bool first;
    bool follows;
  } cases[] = {
      {"Понятно.", false, true},
      {"Понятно.", true, false},
      {"А ты как думаешь?", false, false},
      {"Как дела? Расскажи!", false, false},
      {"", false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    EXPECT_EQ(remarkMayFollow(cp(c.answer), c.first), c.follows);
  }
}

TEST(ReplyEngine, LearningAddsTheKeyLineAndFindsThePreviousAnswersLine) {
  static const struct Case {
    const char* name;
    Lines records;  // empty: a file without even a header
    const char* phrase;
    const char* previous;
    bool added;
    int answered;
  } cases[] = {
      {"new key, previous answer a key",
       {"А^Б;", "КАК ТЕБЯ ЗОВУТ?^Лормика.;"},
       "Петя.",
       "Как тебя зовут?",
       true,
       2},
      {"new key, previous answer no key", {"А^Б;"}, "Петя.", "Понятно.", true, 0},
      {"no previous answer", {"А^Б;"}, "Петя.", "", true, 0},
      {"the key stands already",
       {"ПЕТЯ.^", "КАК ТЕБЯ ЗОВУТ?^Лормика.;"},
       "Петя.",
       "Как тебя зовут?",
       false,
       0},
      {"the phrase answers itself: the new line", {"А^Б;"}, "Эхо.", "Эхо.", true, 2},
      {"a key of punctuation alone", {"А^Б;"}, "?!", "Как тебя зовут?", false, 0},
      {"a key of one letter", {"А^Б;"}, "я", "Как тебя зовут?", false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LineBuffer words = knowledgeBase(c.records);
    // The count includes the header, so it is also the index the new line will get.
    const int before = words.count();
    const auto answered = addLearnedKeyLine(words, cp(c.phrase), cp(c.previous));
    ASSERT_EQ(answered.has_value(), c.added);
    if (!answered) {
      EXPECT_EQ(words.count(), before);
      continue;
    }
    EXPECT_EQ(*answered, c.answered);
    ASSERT_EQ(words.count(), before + 1);
    EXPECT_EQ(utf(words.line(before)), utf(upper1251(cp(c.phrase))) + "^");
  }

  LineBuffer empty;
  const auto answered = addLearnedKeyLine(empty, cp("Петя."), "");
  ASSERT_TRUE(answered);
  EXPECT_EQ(*answered, 0);
  ASSERT_EQ(empty.count(), 2);
  EXPECT_FALSE(empty.line(0).empty());
  EXPECT_EQ(utf(empty.line(1)), "ПЕТЯ.^");
}

}  // namespace
}  // namespace lormika::chat
