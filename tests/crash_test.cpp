// Kills the chat engine with SIGKILL at random moments while it learns, and
// checks that every file still loads whole, every record learned before the
// last completed answer is there, and the temporary file a kill leaves goes
// with the next save of its file.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "base/cp1251.h"
#include "base/file_io.h"
#include "base/rtf.h"
#include "tests/support/chat_fixture.h"
#include "tests/support/chat_process.h"
#include "tests/support/test_platform.h"

namespace lormika::test {
namespace {

// What a save leaves: exactly the writer's form of the lines it holds, so a
// save cut short anywhere shows.
bool isWholeSavedFile(const std::string& bytes) {
  return looksLikeRtf(bytes) && writeRtf(readRtf(bytes)) == bytes;
}

// Each phrase has a word of three consonants of its own, so no phrase ever
// matches a key learned from another, not even as a misspelling of it (a
// word that short is never corrected), and every one is learned: it ends
// with ".", and no answer the program can give holds a "?".
std::string phraseNumber(int n) {
  static const std::string consonants[] = {"б", "в", "г", "д", "ж", "з", "к", "л",
                                           "м", "н", "п", "р", "с", "т", "ф", "х"};
  std::string word;
  for (int digit = 0; digit < 3; ++digit, n /= 16) word += consonants[n % 16];
  return "Слово " + word;
}

std::string keyOf(const std::string& phrase) { return utf(upper1251(cp(phrase))) + "^"; }

class CrashTest : public ChatFixture {
 protected:
  std::string bytesOf(const char* programPath) {
    return readWholeFile(platform.workingFolder().resolve(programPath)).value_or("<cannot be read>");
  }
  // Temporary files of saves that a kill cut short.
  std::set<std::string> leftOverTemporaries() {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(platform.root() / "Base")) {
      std::string name = entry.path().filename().string();
      if (name.starts_with('.')) names.insert(std::move(name));
    }
    return names;
  }

  void writeProgramFiles() {
    for (const char* file : {"Povtor.Dat", "X.Dat", "BigString.Dat", "AI.dat", "Collection.Dat"})
      platform.writeLines(std::string("Base\\") + file, {"Ответ."});
    platform.writeLines("Base\\W1.Dat", {"Вопрос?"});
    platform.writeLines("Base\\W2.Dat", {"Понятно."});
    platform.writeLines("Base\\Log.Tarvel", {"log"});
    // A knowledge base of some size, so that a good share of the kills land
    // inside a save; its keys occur in no phrase said here.
    std::vector<std::string> knowledge = {"header"};
    for (int i = 0; i < 300; ++i)
      knowledge.push_back("ЩЩЩ" + std::to_string(i) + "^Ответ номер " + std::to_string(i) + ".;");
    platform.writeLines("Base\\Words.Dat", knowledge);
    // Until their first save the two files are the plain text written here.
    plain = {{"Base\\W2.Dat", bytesOf("Base\\W2.Dat")}, {"Base\\Words.Dat", bytesOf("Base\\Words.Dat")}};
  }

  // An answer is complete once its CPU line is printed: learning comes
  // before delivery, so the phrase of every such USER line is saved. The
  // first phrase of a run has no previous answer and teaches nothing.
  void noteLearned(const std::vector<std::string>& lines) {
    std::string previousAnswer;
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
      if (lines[i].rfind("USER:     ", 0) != 0 || lines[i + 1].rfind("CPU:     ", 0) != 0) continue;
      const std::string said = lines[i].substr(10);
      if (!previousAnswer.empty()) {
        learned.push_back(said);
        if (std::find(learned.begin(), learned.end(), previousAnswer) != learned.end())
          answered.emplace_back(previousAnswer, said);
      }
      previousAnswer = lines[i + 1].substr(9);
    }
  }

  // A file saved in this run takes with it what earlier runs' saves of it
  // left behind.
  void expectSavesTookTheirTemporaries(const std::map<std::string, std::string>& bytesBefore,
                                       const std::set<std::string>& temporariesBefore,
                                       const std::set<std::string>& temporariesAfter) {
    for (const auto& [file, bytes] : bytesBefore) {
      if (bytesOf(file.c_str()) == bytes) continue;
      std::string stem = ".";
      stem += platform.workingFolder().resolve(file).filename().string();
      stem += ".tmp";
      for (const std::string& name : temporariesBefore)
        EXPECT_FALSE(name.rfind(stem, 0) == 0 && temporariesAfter.count(name)) << name << " outlived a save";
    }
  }

  void expectWholeFilesWithAllLearned() {
    for (const auto& [file, plainBytes] : plain) {
      const std::string bytes = bytesOf(file.c_str());
      EXPECT_TRUE(isWholeSavedFile(bytes) || bytes == plainBytes) << file;
    }
    const auto words = platform.readLines("Base\\Words.Dat");
    const auto answers = platform.readLines("Base\\W2.Dat");
    auto wordsLine = [&](const std::string& phrase) {
      return std::find_if(words.begin(), words.end(),
                          [&](const std::string& line) { return line.rfind(keyOf(phrase), 0) == 0; });
    };
    for (const std::string& phrase : learned) {
      EXPECT_NE(wordsLine(phrase), words.end()) << keyOf(phrase);
      EXPECT_NE(std::find(answers.begin(), answers.end(), phrase), answers.end()) << phrase;
    }
    for (const auto& [answer, reply] : answered) {
      const auto line = wordsLine(answer);
      ASSERT_NE(line, words.end()) << keyOf(answer);
      EXPECT_TRUE(line->find("^" + reply + ";") != std::string::npos ||
                  line->find(";" + reply + ";") != std::string::npos)
          << *line << " lacks the answer " << reply;
    }
  }

  // The saved files' plain text before their first save, by program path.
  std::map<std::string, std::string> plain;
  std::vector<std::string> learned;
  // Pairs of a learned answer and the phrase that followed it.
  std::vector<std::pair<std::string, std::string>> answered;
};

TEST_F(CrashTest, KilledAtRandomMomentsItLosesNothingLearned) {
  writeProgramFiles();
  std::mt19937 random(20261218);
  int phrase = 0;
  int killedInSave = 0;
  for (int run = 0; run < 50; ++run) {
    SCOPED_TRACE("run " + std::to_string(run));
    const auto temporariesBefore = leftOverTemporaries();
    std::map<std::string, std::string> bytesBefore;
    for (const auto& [file, plainBytes] : plain) bytesBefore[file] = bytesOf(file.c_str());
    const int phrases = std::uniform_int_distribution<int>(1, 6)(random);
    // The kill comes once this many lines are printed: while the engine is
    // busy with a later phrase (loading, learning, saving), at start-up when
    // 0, or waiting for input once all are answered.
    const int linesBeforeKill = std::uniform_int_distribution<int>(0, 2 * phrases)(random);
    std::vector<std::string> errors;
    {
      ChatProcess chat(platform.root());
      for (int i = 0; i < phrases; ++i) chat.say(phraseNumber(phrase++));
      ASSERT_TRUE(chat.waitForLines(static_cast<std::size_t>(linesBeforeKill))) << "the chat hangs";
      // A pause of random length only spreads the kills over what the engine
      // does next; no outcome depends on it.
      ::usleep(std::uniform_int_distribution<unsigned>(0, 3000)(random));
      chat.kill();
      noteLearned(chat.lines());
      errors = chat.errors();
    }
    EXPECT_EQ(errors, std::vector<std::string>{});
    const auto temporariesAfter = leftOverTemporaries();
    expectSavesTookTheirTemporaries(bytesBefore, temporariesBefore, temporariesAfter);
    killedInSave += !std::includes(temporariesBefore.begin(), temporariesBefore.end(),
                                   temporariesAfter.begin(), temporariesAfter.end());
    expectWholeFilesWithAllLearned();
  }
  EXPECT_FALSE(learned.empty());
  RecordProperty("runsKilledInASave", killedInSave);
}

}  // namespace
}  // namespace lormika::test
