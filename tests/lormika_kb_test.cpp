#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <sstream>

#include "base/file_io.h"
#include "tests/support/chat_fixture.h"
#include "tests/support/test_platform.h"
#include "tools/kb_check.h"
#include "tools/kb_commands.h"

namespace lormika::test {
namespace {

struct KbRun {
  int status;
  std::string out;
  std::string err;
};

KbRun kb(const std::vector<std::string>& arguments, const std::string& input = "") {
  std::istringstream in(input);
  std::ostringstream out, err;
  const int status = tools::runKb(arguments, {in, out, err});
  return {status, out.str(), err.str()};
}

class LormikaKbTest : public ::testing::Test {
 protected:
  std::string path(const char* programPath) { return platform.workingFolder().resolve(programPath).string(); }
  TestPlatform platform;
};

TEST_F(LormikaKbTest, PutSavesRtfThatCatPrintsBack) {
  platform.writeLines("Base\\W1.Dat", {});
  const std::string lines = "Привет, {мир}!\n\\ обратная черта\n\nЁлка\n";
  ASSERT_EQ(kb({"put", path("Base\\W1.Dat")}, lines).status, 0);
  EXPECT_EQ(readWholeFile(path("Base\\W1.Dat"))->rfind("{\\rtf", 0), 0u);
  const KbRun cat = kb({"cat", path("Base\\W1.Dat")});
  EXPECT_EQ(cat.status, 0);
  EXPECT_EQ(cat.out, lines);
}

TEST_F(LormikaKbTest, PutRefusesACharacterOutsideTheCodePageAndWritesNothing) {
  platform.writeLines("Base\\W1.Dat", {"старое"});
  const KbRun put = kb({"put", path("Base\\W1.Dat")}, "хорошо\nα-частица\n");
  EXPECT_NE(put.status, 0);
  EXPECT_NE(put.err.find("line 2"), std::string::npos);
  EXPECT_EQ(platform.readLines("Base\\W1.Dat"), std::vector<std::string>{"старое"});
}

TEST_F(LormikaKbTest, MissingFileAndBadArgumentsAreReported) {
  const KbRun cat = kb({"cat", path("Base\\None.Dat")});
  EXPECT_EQ(cat.status, 1);
  EXPECT_NE(cat.err.find("Cannot open file"), std::string::npos);
  EXPECT_EQ(kb({}).status, 2);
  EXPECT_EQ(kb({"frobnicate", "x"}).status, 2);
}

TEST(LormikaKbOptions, HelpAndVersionPrintToStandardOutputAndSucceed) {
  const KbRun help = kb({"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_EQ(help.out.rfind("usage: lormika-kb COMMAND", 0), 0u);
  EXPECT_EQ(help.err, "");
  const KbRun version = kb({"--version"});
  EXPECT_EQ(version.status, 0);
  EXPECT_TRUE(std::regex_match(version.out, std::regex("lormika-kb [0-9]+\\.[0-9]+\n"))) << version.out;
  EXPECT_EQ(version.err, "");
}

TEST(KnowledgeBaseCheck, ReportsEachProblemWithItsLine) {
  static const struct Case {
    const char* name;
    const char* line;
    const char* problem;  // empty: the line is sound
  } cases[] = {
      {"sound line", "ПРИВЕТ^Привет!;Здравствуй!;", ""},
      {"learned key", "КАК ТЕБЯ ЗОВУТ?^", ""},
      {"farewell", "ПОКА^Пока!;@", ""},
      {"no caret", "ПРИВЕТ Привет!;", "no \"^\""},
      {"empty line", "", "empty line"},
      {"lower case key", "Привет^Привет!;", "lower-case"},
      {"reserved in key", "ПРИ;ВЕТ^Привет!;", "reserved character in the key"},
      {"reserved in answer", "ПРИВЕТ^При@вет!;", "reserved character in the answer"},
      {"empty answer", "ПРИВЕТ^Привет!;;", "empty answer"},
      {"text after the last answer", "ПРИВЕТ^Привет!;Здравствуй", "text after the last"},
      {"no answer closed", "ПРИВЕТ^Привет!", "\"Привет!\" has no closing"},
      {"farewell, no answer closed", "ПОКА^Пока!@", "\"Пока!\" has no closing"},
      {"nothing before the farewell mark", "ПОКА^@", "empty answer"},
      {"too deep", "__ДЕЛА^Хорошо.;", "depth 2 follows a line of depth 0"},
      {"key of a space", " ^Ответ.;", "nearly every phrase"},
      {"key of a full stop", "_.^Ответ.;", "nearly every phrase"},
      {"key of a question mark and a space", "? ^Ответ.;", "nearly every phrase"},
      {"key of one letter", "О^Ответ.;", "nearly every phrase"},
      {"key of a smiley", ")^Улыбаюсь!;", ""},
      {"learned key of a question mark", "?^", ""},
      {"name and forms", "ПРИВЕТ^Привет, {имя}! Рад{|а} тебя видеть.;", ""},
      {"brace without its pair", "ПРИВЕТ^Привет, {имя!;", "\"{\" without \"}\""},
      {"unknown mark", "ПРИВЕТ^Привет, {друг}!;", "braces hold neither"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto problems = tools::checkKnowledgeBase({cp("header"), cp("ОСНОВА^Ответ.;"), cp(c.line)});
    if (*c.problem == '\0') {
      EXPECT_TRUE(problems.empty());
      continue;
    }
    ASSERT_FALSE(problems.empty());
    EXPECT_EQ(problems[0].line, 2);
    EXPECT_EQ(problems[0].severity, tools::Severity::Error);
    EXPECT_NE(problems[0].message.find(c.problem), std::string::npos) << problems[0].message;
  }
}

TEST(KnowledgeBaseCheck, FindsAKeyShadowedByAnEarlierOne) {
  // «ЕЛА» stands inside «ДЕЛА» but begins no word of it: no shadow.
  const auto problems =
      tools::checkKnowledgeBase({cp("header"), cp("ДЕЛА^Нормально.;"), cp("ЕЛА^Ела.;"),
                                 cp("КАК ДЕЛА^Хорошо.;"), cp("_ХОРОШО^Рад.;"), cp("ДЕЛ^Да.;")});
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_EQ(problems[0].line, 3);
  EXPECT_NE(problems[0].message.find("line 1"), std::string::npos);
}

// The reply to a question is tried against the deeper lines after it up to
// the end of its block, those under a later line of its own depth included.
TEST(KnowledgeBaseCheck, WarnsOfAQuestionWithNoLineForTheReply) {
  const auto problems = tools::checkKnowledgeBase({
      cp("header"),
      cp("КАК ДЕЛА^Хорошо. А у тебя?;"),
      cp("_ПЛОХО^Что случилось?;"),
      cp("_ХОРОШО^Рада! Что нового?;"),
      cp("__НИЧЕГО^Бывает.;"),
      cp("_СКУЧНО^Чем бы заняться?;Давай поболтаем.;"),
      cp("ЗОВУТ^Меня? Лормика. А тебя?;"),
      cp("ПОКА^Пока! Увидимся?;@"),
      cp("ВСЁ^Всё? Ну ладно.;"),
  });
  std::vector<int> lines;
  for (const auto& problem : problems) {
    EXPECT_EQ(problem.severity, tools::Severity::Warning) << problem.message;
    lines.push_back(problem.line);
  }
  EXPECT_EQ(lines, (std::vector<int>{5, 6, 7}));
  ASSERT_EQ(problems.size(), 3u);
  EXPECT_NE(problems[0].message.find("\"Чем бы заняться?\""), std::string::npos);
  EXPECT_NE(problems[2].message.find("says goodbye"), std::string::npos);
}

TEST_F(LormikaKbTest, CheckCountsWarningsAndFailsOnlyOnErrors) {
  platform.writeLines("Base\\Words.Dat", {"header", "ЗОВУТ^Как тебя зовут?;", "ДЕЛА^Хорошо.;"});
  const KbRun warned = kb({"check", path("Base\\Words.Dat")});
  EXPECT_EQ(warned.status, 0);
  EXPECT_EQ(warned.out.rfind("line 1: warning: ", 0), 0u) << warned.out;
  EXPECT_NE(warned.out.find("errors: 0, warnings: 1\n"), std::string::npos) << warned.out;

  platform.writeLines("Base\\Words.Dat", {"header", "ЗОВУТ^Как тебя зовут?;", "ДЕЛА^Хорошо."});
  const KbRun failed = kb({"check", path("Base\\Words.Dat")});
  EXPECT_EQ(failed.status, 1);
  EXPECT_NE(failed.out.find("errors: 1, warnings: 1\n"), std::string::npos) << failed.out;
}

TEST_F(LormikaKbTest, StatsCountsTheKnowledgeBaseAndItsSideFiles) {
  platform.writeLines("Base\\Words.Dat", {"header", "ПРИВЕТ^Привет!;Здравствуй!;"});
  for (const char* side : {"BigString", "Pause", "Povtor", "W1", "W2", "X"})
    platform.writeLines(std::string("Base\\") + side + ".Dat", {"a", "b"});
  const KbRun stats = kb({"stats", path("Base\\Words.Dat")});
  EXPECT_EQ(stats.status, 0);
  EXPECT_NE(stats.out.find("incoming expressions: 1\n"), std::string::npos);
  EXPECT_NE(stats.out.find("outgoing expressions: 14 "), std::string::npos);
  EXPECT_NE(stats.out.find("total: 15\n"), std::string::npos);
}

}  // namespace
}  // namespace lormika::test

namespace lormika::test {
namespace {

class LormikaKbChatTest : public ChatFixture {};

TEST_F(LormikaKbChatTest, TalksLearnsAndWritesTheLogBlockAtTheEnd) {
  platform.writeLines("Base\\Words.Dat", {"header", "ПРИВЕТ^Привет! Как дела?;"});
  platform.writeLines("Base\\W2.Dat", {"Расскажи ещё."});
  platform.writeLines("Base\\AI.dat", {"header", "Кстати."});
  platform.writeLines("Base\\Log.Tarvel", {"Журнал"});
  std::istringstream in("привет\nЯ сегодня гулял в парке\nα\n");
  std::ostringstream out, err;
  ASSERT_EQ(tools::chat(platform.root(), {in, out, err}), 0);

  std::vector<std::string> dialogue;
  std::istringstream printed(out.str());
  for (std::string line; std::getline(printed, line);)
    if (line != "CPU:     Кстати.") dialogue.push_back(line);
  EXPECT_EQ(dialogue,
            (std::vector<std::string>{"USER:     Привет.", "CPU:     Привет! Как дела?",
                                      "USER:     Я сегодня гулял в парке.", "CPU:     Расскажи ещё."}));
  EXPECT_NE(err.str().find("line 3"), std::string::npos);

  const auto words = platform.readLines("Base\\Words.Dat");
  EXPECT_EQ(words.back(), "Я СЕГОДНЯ ГУЛЯЛ В ПАРКЕ.^");
  const auto log = platform.readLines("Base\\Log.Tarvel");
  EXPECT_EQ(log.front(), "Журнал");
  EXPECT_EQ(log.back(), std::string(53, '='));
}

TEST_F(LormikaKbChatTest, LineLongerThanTheInputLineIsSaidUpToItsLimitWithANote) {
  platform.writeLines("Base\\Words.Dat", {"header"});
  platform.writeLines("Base\\AI.dat", {"header", "Кстати."});
  std::istringstream in(std::string(300, 'a') + "\n");
  std::ostringstream out, err;
  ASSERT_EQ(tools::chat(platform.root(), {in, out, err}), 0);

  EXPECT_EQ(err.str(), "line 1: longer than the 255 characters the input line takes; the rest is left out\n");
  std::istringstream printed(out.str());
  std::string said;
  std::getline(printed, said);
  EXPECT_EQ(std::count_if(said.begin(), said.end(), [](char c) { return c == 'a' || c == 'A'; }), 255)
      << said;
}

// Regression: the conversation went on after a farewell, with a log block
// for each farewell and one more at the end of the input.
TEST_F(LormikaKbChatTest, EndsAtAFarewellAsTheWindowDoes) {
  platform.writeLines("Base\\Words.Dat", {"header", "ПОКА^Пока!;@", "ПРИВЕТ^Привет!;"});
  platform.writeLines("Base\\AI.dat", {"header", "Кстати."});
  platform.writeLines("Base\\Log.Tarvel", {"Журнал"});
  std::istringstream in("пока\nпривет\nпока\n");
  std::ostringstream out, err;
  ASSERT_EQ(tools::chat(platform.root(), {in, out, err}), 0);

  EXPECT_EQ(out.str(), "USER:     Пока.\nCPU:     Пока!\n");
  EXPECT_EQ(err.str(), "");
  const auto log = platform.readLines("Base\\Log.Tarvel");
  EXPECT_EQ(std::count(log.begin(), log.end(), std::string(53, '=')), 1);
  ASSERT_GE(log.size(), 3u);
  EXPECT_EQ(log[log.size() - 2], "CPU:     Пока!");
  EXPECT_EQ(log.back(), std::string(53, '='));
}

}  // namespace
}  // namespace lormika::test
