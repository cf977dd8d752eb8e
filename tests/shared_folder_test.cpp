// Two chat processes learning at full speed in one working folder: every
// phrase either of them learned is in the files afterwards, as a key of the
// knowledge base and as a line of the answer files.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "base/cp1251.h"
#include "tests/support/chat_fixture.h"
#include "tests/support/chat_process.h"
#include "tests/support/test_platform.h"
#include "tests/support/text.h"

namespace lormika::test {
namespace {

// Three letters of ten, said twice, so that no phrase holds another's key
// nor is one typo away from it (a letter changed, added, dropped or swapped
// with the next), and no vowel, so that no word list meets one.
std::string code(int number) {
  static const char* const letters[] = {"б", "в", "г", "д", "з", "к", "л", "н", "п", "с"};
  std::string half;
  for (int digit = 0; digit < 3; ++digit, number /= 10) half += letters[number % 10];
  return half + half;
}

using SharedFolderTest = ChatFixture;

TEST_F(SharedFolderTest, TwoProgramsLearningAtOnceLoseNothing) {
  constexpr int kPhrasesEach = 150;
  platform.writeLines("Base\\Words.Dat", {"header", "ПРИВЕТ^Привет!;"});
  for (const char* file : {"Povtor.Dat", "X.Dat", "BigString.Dat", "AI.dat", "Collection.Dat"})
    platform.writeLines(std::string("Base\\") + file, {"Ответ."});
  platform.writeLines("Base\\W1.Dat", {"Вопрос?"});
  platform.writeLines("Base\\W2.Dat", {"Понятно."});

  ChatProcess first(platform.root());
  ChatProcess second(platform.root());
  std::vector<std::string> learned;
  // The first answer of a run is never learned from: a greeting opens each.
  first.say("Привет");
  second.say("Привет");
  for (int i = 0; i < kPhrasesEach; ++i) {
    for (auto [chat, word] : {std::pair{&first, "Альфа "}, std::pair{&second, "Бета "}}) {
      const std::string phrase = word + code(i);
      chat->say(phrase);
      learned.push_back(phrase + ".");
    }
  }
  first.closeInput();
  second.closeInput();
  for (ChatProcess* chat : {&first, &second}) {
    const int status = chat->wait();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "wait status " << status;
    EXPECT_EQ(chat->errors(), std::vector<std::string>{});
  }

  std::set<std::string> keys;
  for (const std::string& line : platform.readLines("Base\\Words.Dat"))
    keys.insert(line.substr(0, line.find('^')));
  std::set<std::string> answers;
  for (const char* file : {"Base\\W1.Dat", "Base\\W2.Dat"})
    for (const std::string& line : platform.readLines(file)) answers.insert(line);
  int lostKeys = 0;
  int lostAnswers = 0;
  for (const std::string& phrase : learned) {
    const std::string key = utf(upper1251(cp(phrase)));
    lostKeys += keys.count(key) == 0 ? 1 : 0;
    lostAnswers += answers.count(phrase) == 0 ? 1 : 0;
  }
  EXPECT_EQ(lostKeys, 0) << "of " << learned.size() << " keys";
  EXPECT_EQ(lostAnswers, 0) << "of " << learned.size() << " answer lines";
}

}  // namespace
}  // namespace lormika::test
