// The window's answers with what it remembers of the user and with the
// second chance for misspelt phrases, through SpeakClick as a user types.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/chat_fixture.h"

namespace lormika::test {
namespace {

using Lines = std::vector<std::string>;

constexpr const char* kStatementAnswer = "Понятно.";

class UserReplyTest : public ChatFixture {
 protected:
  UserReplyTest() {
    for (const char* file : {"Povtor.Dat", "X.Dat", "BigString.Dat", "W1.Dat", "Collection.Dat"})
      platform.writeLines(std::string("Base\\") + file, {"Ответ."});
    platform.writeLines("Base\\W2.Dat", {kStatementAnswer});
    platform.writeLines("Base\\AI.dat", {"заголовок", "Кстати, как погода?"});
    platform.writeLines("Base\\Names.dat", {"заголовок", "ж Елена Лена Леночка", "м Пётр Петя",
                                            "м Александр Саша", "ж Александра Саша"});
  }

  void knowledge(const Lines& records) {
    Lines lines{"заголовок"};
    lines.insert(lines.end(), records.begin(), records.end());
    platform.writeLines("Base\\Words.Dat", lines);
  }

  // An answer of the memory draws only whether a remark follows.
  std::string memoryAnswer(std::string_view phrase) {
    platform.scripted().script({kNoRemark});
    say(phrase);
    EXPECT_TRUE(platform.scripted().scriptUsedUp()) << "draws left after " << phrase;
    return display().back();
  }
  std::string keyAnswer(std::string_view phrase) {
    sayWith(phrase);
    return display().back();
  }
};

TEST_F(UserReplyTest, TheNameIsKeptAndAnsweredWithAndForgotten) {
  knowledge({"КАК МЕНЯ ЗОВУТ^Не помню.;"});
  startAndSettle();
  EXPECT_EQ(memoryAnswer("Как меня зовут?"), "Ты мне ещё не сказал(а), как тебя зовут. Как тебя зовут?");
  EXPECT_EQ(memoryAnswer("Лена"), "Очень приятно, Лена! Буду знать.");
  EXPECT_EQ(platform.readLines("User.ini"), (Lines{"Name=Лена", "Gender=Feminine"}));
  EXPECT_EQ(memoryAnswer("А как меня зовут?"), "Тебя зовут Лена.");
  EXPECT_EQ(memoryAnswer("Забудь моё имя"), "Хорошо, твоё имя я больше не помню.");
  EXPECT_EQ(platform.readLines("User.ini"), (Lines{"Name=", "Gender=Feminine"}));
  // A name is only what the list holds: this phrase is answered as before.
  EXPECT_EQ(keyAnswer("Меня зовут никак"), kStatementAnswer);
  EXPECT_EQ(platform.readLines("User.ini"), (Lines{"Name=", "Gender=Feminine"}));
}

TEST_F(UserReplyTest, WhatWasKeptIsThereAtTheNextStartAndSpeaksInAnswers) {
  platform.writeLines("User.ini", {"Name=Петя", "Gender=Masculine"});
  knowledge({"КАК ДЕЛА^Хорошо, {имя}. А ты не {устал|устала}?;"});
  startAndSettle();
  EXPECT_EQ(memoryAnswer("Как меня зовут?"), "Тебя зовут Петя.");
  EXPECT_EQ(keyAnswer("Как дела?"), "Хорошо, Петя. А ты не устал?");
  EXPECT_EQ(utf(form().dialogue.PreviousReply), "Хорошо, Петя. А ты не устал?");
  // The gender follows the user's own words, and the name's, when it tells one.
  EXPECT_EQ(keyAnswer("Я так устала. Как дела?"), "Хорошо, Петя. А ты не устала?");
  EXPECT_EQ(platform.readLines("User.ini"), (Lines{"Name=Петя", "Gender=Feminine"}));
  EXPECT_EQ(memoryAnswer("Зови меня Саша"), "Очень приятно, Саша! Буду знать.");
  EXPECT_EQ(keyAnswer("Как дела"), "Хорошо, Саша. А ты не устала?");
}

TEST_F(UserReplyTest, ThePhraseFileOfTheOtherProgramChangesNothingKept) {
  knowledge({"ПРИВЕТ^Привет!;"});
  startAndSettle();
  form().Cpu31.setChecked(true);
  platform.writeLines("Ext\\Txt.Dat", {""});
  editor().Edit1.setText("Ext\\Txt.Dat");
  form().LoadtxtCpuCpu.assign({cp("Меня зовут Лена")});
  scriptAnswer();
  click(form().Speak);
  EXPECT_EQ(display().back(), kStatementAnswer);
  EXPECT_FALSE(platform.exists("User.ini"));
  EXPECT_EQ(form().user.name, "");
}

// Phrase, the answer without the second chance (the fall-back, and the
// phrase learned as a key), the answer with it.
TEST_F(UserReplyTest, MisspeltPhrasesGetTheAnswerOfTheKeyTheyMeant) {
  static const struct Case {
    const char* phrase;
    const char* before;  // the answer the phrase got before it had a second chance
    const char* after;
    bool learned;
  } cases[] = {
      {"превет", kStatementAnswer, "Привет!", false},
      {"Превет, как жизнь", kStatementAnswer, "Привет!", false},
      {"спосибо", kStatementAnswer, "Пожалуйста.", false},
      {"извени", kStatementAnswer, "Ничего страшного.", false},
      {"лапы мокрые", kStatementAnswer, kStatementAnswer, true},
      {"пирвет", kStatementAnswer, "Привет!", false},
  };
  const Lines base{"заголовок", "ПРИВЕТ^Привет!;", "СПАСИБ^Пожалуйста.;", "ИЗВИН^Ничего страшного.;",
                   "ЛАПА^Лапа!;"};
  knowledge({base.begin() + 1, base.end()});
  startAndSettle();
  // Nothing is learned from the first phrase of a run, so one comes first.
  keyAnswer("Привет");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.phrase);
    EXPECT_EQ(keyAnswer(c.phrase), c.after);
    const Lines words = platform.readLines("Base\\Words.Dat");
    EXPECT_EQ(words.size(), c.learned ? base.size() + 1 : base.size());
    if (c.learned) knowledge({base.begin() + 1, base.end()});
  }
}

}  // namespace
}  // namespace lormika::test
