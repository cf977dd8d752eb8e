#include <fcntl.h>
#include <gtest/gtest.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <regex>
#include <sstream>

#include "base/file_io.h"
#include "tests/support/chat_fixture.h"
#include "tests/support/test_platform.h"
#include "tools/kb_check.h"
#include "tools/kb_commands.h"
#include "tools/terminal_output.h"

namespace lormika::test {
namespace {

// Outcome of one run: exit status, then everything written to output and to errors, kept apart so
// that a test can demand silence on either.
struct KbRun {
  int status;
  std::string out;
  std::string err;
};

// Runs the tool in this process, with the given text as its whole standard input; without one the
// input is at its end from the start. Since no process is started, whatever the tool does to the
// process, such as its current folder, it does to the test too.
KbRun kb(const std::vector<std::string>& arguments, const std::string& input = "") {
  std::istringstream in(input);
  std::ostringstream out, err;
  const int status = tools::runKb(arguments, {in, out, err});
  return {status, out.str(), err.str()};
}

class LormikaKbTest : public ::testing::Test {
 protected:
  // Turns a program path with backslashes into the real one in the test's working folder, so that
  // the tool is handed the same file that writeLines and readLines work on.
  std::string path(const char* programPath) { return platform.workingFolder().resolve(programPath).string(); }
  TestPlatform platform;
};

TEST_F(LormikaKbTest, PutSavesRtfThatCatPrintsBack) {
  platform.writeLines("Base\\W1.Dat", {});
  // Braces and backslashes are control characters in RTF, so they survive the round trip only if
  // escaped on the way in and unescaped on the way out. The empty line and the final line break
  // must come back as well, since the output is compared whole.
  const std::string lines = "Привет, {мир}!\n\\ обратная черта\n\nЁлка\n";
  ASSERT_EQ(kb({"put", path("Base\\W1.Dat")}, lines).status, 0);
  // A backward search that starts at position 0 can only match there, so a result of 0 means the
  // text begins with the prefix. The same test for a beginning is used further down.
  EXPECT_EQ(readWholeFile(path("Base\\W1.Dat"))->rfind("{\\rtf", 0), 0u);
  const KbRun cat = kb({"cat", path("Base\\W1.Dat")});
  EXPECT_EQ(cat.status, 0);
  EXPECT_EQ(cat.out, lines);
}

TEST_F(LormikaKbTest, PutRefusesACharacterOutsideTheCodePageAndWritesNothing) {
  platform.writeLines("Base\\W1.Dat", {"старое"});
  // The first line can be stored and the second cannot. A tool that wrote line by line would
  // already have replaced the old text when it met the alpha; the last check shows that everything
  // is converted before the file is touched.
  const KbRun put = kb({"put", path("Base\\W1.Dat")}, "хорошо\nα-частица\n");
  EXPECT_NE(put.status, 0);
  EXPECT_NE(put.err.find("line 2"), std::string::npos);
  EXPECT_EQ(platform.readLines("Base\\W1.Dat"), std::vector<std::string>{"старое"});
}

// Started in a folder that was deleted, the chat says so and ends cleanly
// instead of aborting. The child alone changes its current folder.
TEST_F(LormikaKbTest, ChatInADeletedFolderSaysSoAndEnds) {
  const std::filesystem::path gone = platform.root() / "gone";
  std::filesystem::create_directory(gone);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // The folder is entered first and removed afterwards, which leaves the process with a current
    // folder that has no path. Exit code 2 marks a failed preparation, 1 a wrong answer from the
    // chat and 0 success. _exit keeps the child from running the parent's exit handlers or going
    // on with the remaining tests.
    if (::chdir(gone.c_str()) != 0 || ::rmdir(gone.c_str()) != 0) ::_exit(2);
    const KbRun chat = kb({"chat"}, "привет\n");
    ::_exit(chat.status == 1 && chat.err == "Не удаётся открыть рабочую папку: нет такого файла или папки\n"
                ? 0
                : 1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  // WEXITSTATUS means something only after a normal exit, hence the order. An abort ends the child
  // by a signal and fails at WIFEXITED.
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "wait status " << status;
}

// What goes to a terminal: control characters as escapes, the rest as it is.
TEST(TerminalBuffer, EscapesControlCharactersAndPassesTheRest) {
  // Held as std::string because one case contains a NUL, where a plain C string would end; its
  // length, 7, is given by hand. Adjacent literals are split where the next digits would otherwise
  // be read as part of the escape: \0 followed by 2 would become \02, and \x9B followed by 31 one
  // overlong hex number. The last case is the first character past the C1 range, followed by a
  // lead byte with nothing after it.
  static const struct Case {
    std::string written;
    std::string shown;
  } cases[] = {
      {"Привет, мир\n", "Привет, мир\n"},
      {"a\x1B[2Jb\n", "a\\x1B[2Jb\n"},
      {std::string("1\0"
                   "2\a\t\r\x7F",
                   7),
       "1\\x002\\x07\\x09\\x0D\\x7F"},
      // C1 controls in UTF-8, such as the one-byte CSI; the letter «В»
      // shares its lead byte with none of them.
      {"\xC2\x9B"
       "31m\xC2\x98",
       "\\u009B31m\\u0098"},
      {"\xC2\xA0\xC2", "\xC2\xA0\xC2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    std::ostringstream target;
    tools::TerminalBuffer escaping(*target.rdbuf());
    std::ostream out(&escaping);
    // The flush is part of the check: a lead byte at the very end has no successor to decide its
    // fate, and it must still have reached the target by now.
    out << c.written << std::flush;
    EXPECT_EQ(target.str(), c.shown);
  }
}

// Status 1 stands for a file that could not be opened, 2 for a wrong call, be it no command at all
// or an unknown one.
TEST_F(LormikaKbTest, MissingFileAndBadArgumentsAreReported) {
  const KbRun cat = kb({"cat", path("Base\\None.Dat")});
  EXPECT_EQ(cat.status, 1);
  EXPECT_EQ(cat.err, "Не удаётся открыть файл " + path("Base\\None.Dat") + ": нет такого файла или папки\n");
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
  // regex_match has to cover the whole string, so the version line with its line break must be all
  // that is printed.
  EXPECT_TRUE(std::regex_match(version.out, std::regex("lormika-kb [0-9]+\\.[0-9]+\n"))) << version.out;
  EXPECT_EQ(version.err, "");
}

TEST(KnowledgeBaseCheck, ReportsEachProblemWithItsLine) {
  // Each problem is a fragment of the expected message, not all of it, so the wording around it
  // may change freely.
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
    // Must be an ASSERT, as the first element is read next. It ends the whole test, so later cases
    // do not run after such a failure.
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

// Keys match where they begin a word of the phrase (one that begins with
// another character, anywhere), and a follow-up is tried after the earlier
// follow-ups of its own parent only.
TEST(KnowledgeBaseCheck, WarnsOfALineThatAnEarlierKeyAlwaysTakes) {
  static const struct Case {
    const char* name;
    std::vector<const char*> lines;  // after the header
    int unreachable;                 // 0: none
  } cases[] = {
      {"word inside a main key", {"ДЕЛА^а;", "КАК ДЕЛА^б;"}, 2},
      {"start of a main key", {"КАК^а;", "КАК ДЕЛА^б;"}, 2},
      {"key inside a word", {"ЛЮБЛЮ^а;", "РАЗЛЮБЛЮ^б;"}, 0},
      {"key that begins with a space", {" НЕ^а;", "Я НЕ ХОЧУ^б;"}, 2},
      {"key after it", {"КАК ДЕЛА^б;", "ДЕЛА^а;"}, 0},
      {"key without answers", {"ДЕЛА^", "КАК ДЕЛА^б;"}, 0},
      {"sibling follow-up", {"АЯ^а;", "_НЕТ^б;", "__ПОЧЕМУ^в;", "_НЕТ ЛЮБИМ^г;"}, 4},
      {"same key twice", {"АЯ^а;", "_НЕТ^б;", "_НЕТ^в;"}, 3},
      {"follow-up of another main line", {"АЯ^а;", "_НЕТ^б;", "БЯ^а;", "_НЕТ ЛЮБИМ^г;"}, 0},
      {"follow-up of another parent", {"АЯ^а;", "_БЯ^б;", "__НЕТ^в;", "_ВЯ^б;", "__НЕТ ЛЮБИМ^г;"}, 0},
      {"main key and a follow-up", {"НЕТ^а;", "АЯ^а;", "_НЕТ ЛЮБИМ^г;"}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> lines{cp("header")};
    for (const char* line : c.lines) lines.push_back(cp(line));
    const auto problems = tools::checkKnowledgeBase(lines);
    std::vector<int> unreachable;
    for (const auto& problem : problems) {
      EXPECT_EQ(problem.severity, tools::Severity::Warning) << problem.message;
      // A case may draw other warnings too; only those about unreachable lines are collected,
      // while an error of any kind fails above.
      if (problem.message.find("no phrase reaches") != std::string::npos) unreachable.push_back(problem.line);
    }
    // Comparing whole lists catches a second, unexpected line as well as a missing one.
    EXPECT_EQ(unreachable, c.unreachable == 0 ? std::vector<int>{} : std::vector<int>{c.unreachable});
  }
}

TEST(KnowledgeBaseCheck, WarnsOfShortAndBroadKeysAgainstTheCommonWords) {
  std::vector<std::string> common;
  for (const char* word : {"КОТ", "КОТА", "КОТОРЫЙ", "ГОД", "ГОДАМИ", "ЛЮБОЙ", "ДА", "НЕТ", "НОРМАЛЬНО"})
    common.push_back(cp(word));
  // These 22 words all begin with «НЕ», and with «НЕТ» from the list above that makes 23 of 31.
  // This is what makes the follow-up key «НЕ» broad beside siblings that match a word or so each.
  for (const char* rest : {"БО",      "ДЕЛЯ",  "ВЕСТА",   "ЖНЫЙ",     "ЛЬЗЯ",     "МНОГО", "ДАВНО", "СКОРО",
                           "ПЛОХО",   "ВЕРНО", "БОЛЬШОЙ", "ВОЗМОЖНО", "МЕЦ",      "РВЫ",   "СТИ",   "ДОРОГО",
                           "КОТОРЫЕ", "ЧТО",   "ГДЕ",     "КОГДА",    "ОБХОДИМО", "УЖЕЛИ"})
    common.push_back(cp(std::string("НЕ") + rest));
  // «КОТ» is warned of for «КОТОРЫЙ», but not for «КОТА», which is the same word with a case
  // ending; «ГОД» has only such a form and passes. A space or full stop after the key bounds it,
  // and «ЛЮБ» is not itself in the word list, so it counts as a stem cut on purpose. «НЕ» is
  // reported beside three siblings, but not beside one.
  static const struct Case {
    const char* name;
    std::vector<const char*> lines;  // after the header
    int warned;                      // 0: none
    const char* warning;
  } cases[] = {
      {"short word inside longer ones",
       {"КОТ^а;"},
       1,
       "short key \"КОТ\" is found in the longer words \"КОТОРЫЙ\""},
      {"short word as a branch key", {"АЯ^а;", "_КОТ^б;"}, 2, "short key \"КОТ\""},
      {"short word with its bound", {"КОТ ^а;", "КОТ.^а;"}, 0, ""},
      {"longer words only its case endings", {"ГОД^а;"}, 0, ""},
      {"a cut stem, not a word", {"ЛЮБ^а;"}, 0, ""},
      {"broad follow-up",
       {"АЯ^а;", "_ДА.^б;", "_НЕТ.^в;", "_НОРМАЛЬНО^г;", "_НЕ^д;"},
       5,
       "follow-up key \"НЕ\" takes"},
      {"too few follow-ups to compare", {"АЯ^а;", "_ДА.^б;", "_НЕ^д;"}, 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> lines{cp("header")};
    for (const char* line : c.lines) lines.push_back(cp(line));
    const auto problems = tools::checkKnowledgeBase(lines, common);
    if (c.warned == 0) {
      // Each unexpected problem becomes a failure of its own, so the output shows the line and
      // message and not just that the list was not empty.
      for (const auto& problem : problems) ADD_FAILURE() << problem.line << ": " << problem.message;
      continue;
    }
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].line, c.warned);
    EXPECT_EQ(problems[0].severity, tools::Severity::Warning);
    EXPECT_NE(problems[0].message.find(c.warning), std::string::npos) << problems[0].message;
  }
  // Without the list of common words the same short key draws no warning: these checks depend on
  // the second argument.
  EXPECT_TRUE(tools::checkKnowledgeBase({cp("header"), cp("КОТ^а;")}).empty());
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

// A yes-or-no question to the user that holds a word of the key asks again
// what the phrase has just said; a question that asks for more, offers a
// choice or is asked in turn takes it up.
TEST(KnowledgeBaseCheck, WarnsOfAnAnswerThatAsksBackWhatItsKeySays) {
  // The word is matched by its stem, not letter by letter: «ТАНЦЫ» is found in «танцевать» and
  // «ДРУЗЬЯ» in «друзей». Of a key of several words the warning names just the one that is
  // repeated, «ДЕРЕВН». A question counts only where it ends the answer; with «Вот и я нет.» after
  // it the line passes.
  static const struct Case {
    const char* line;
    const char* askedBack;  // empty: no warning
  } cases[] = {
      {"МОСКВ^Москва — большой город!;Доводилось бывать в Москве?;", "\"МОСКВ\""},
      {"ТАНЦЫ^Любишь танцевать?;", "\"ТАНЦЫ\""},
      {"ДРУЗЬЯ^Много у тебя друзей?;", "\"ДРУЗЬЯ\""},
      {"Я ЖИВУ В ДЕРЕВН^Любишь деревню?;", "\"ДЕРЕВН\""},
      {"КОШК^Кошки — чудо! У тебя есть кошка?;", "\"КОШК\""},
      {"МОСКВ^Как давно ты в Москве?;", ""},
      {"МОСКВ^Москва! Ты там живёшь или в гостях?;", ""},
      {"МОСКВ^Красивая Москва, правда?;", ""},
      {"МОСКВ^Доводилось бывать в Москве? Вот и я нет.;", ""},
      {"Я ЛЮБЛЮ МОСКВ^Люблю! А ты любишь Москву?;", ""},
      {"ЛЮБИШЬ^Люблю! Любишь меня?;", ""},
      {"ИГРА^Игра! Сыграешь со мной?;", ""},
      {"МОСКВ^Москва — столица. Бывал?;", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    // The follow-up after the tested line gives its question a line for the reply. Without it the
    // warning about a question with no such line would come up too, and spoil both the clean cases
    // and the count of one.
    const auto problems =
        tools::checkKnowledgeBase({cp("header"), cp("ОСНОВА^Ответ.;"), cp(c.line), cp("_ДА^Да.;")});
    if (*c.askedBack == '\0') {
      for (const auto& problem : problems) ADD_FAILURE() << problem.line << ": " << problem.message;
      continue;
    }
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].line, 2);
    EXPECT_EQ(problems[0].severity, tools::Severity::Warning);
    EXPECT_NE(problems[0].message.find("asks back " + std::string(c.askedBack)), std::string::npos)
        << problems[0].message;
  }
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

// The header is not counted, and each line of the side files is: 2 answers plus 6 files of 2 lines
// make 14 outgoing expressions, and the single key brings the total to 15.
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

// What `lormika-kb chat` run in `folder` prints on its standard error, a
// terminal or a pipe, until it ends.
std::string errorsOfChatIn(const std::filesystem::path& folder, bool terminal) {
  // Either way the child writes to one descriptor and the parent reads the other; for a terminal
  // these are its two sides, so the program finds a terminal on its standard error. If neither can
  // be made, the text returned names the cause and matches no expected message.
  int reader = -1;
  int writer = -1;
  if (terminal) {
    if (::openpty(&reader, &writer, nullptr, nullptr, nullptr) != 0) return "no terminal";
  } else {
    int ends[2];
    if (::pipe(ends) != 0) return "no pipe";
    reader = ends[0];
    writer = ends[1];
  }
  const pid_t child = ::fork();
  if (child == 0) {
    // Serves as both input and output, hence open for reading and writing. The chat meets the end
    // of its input at once, and what it prints as conversation stays out of the errors being
    // collected.
    const int nothing = ::open("/dev/null", O_RDWR);
    if (::chdir(folder.c_str()) != 0 || ::dup2(nothing, 0) < 0 || ::dup2(nothing, 1) < 0 ||
        ::dup2(writer, 2) < 0)
      ::_exit(127);
    ::execl(LORMIKA_KB, "lormika-kb", "chat", static_cast<char*>(nullptr));
    ::_exit(127);
  }
  ::close(writer);
  // The parent's copy of the writing end is closed by now; while it stayed open, the pipe would
  // not report its end and the loop would hang. Reading comes before waiting, because a child that
  // filled the pipe would block and not exit.
  std::string printed;
  char bytes[4096];
  // A terminal whose other end has closed reads as an error, not as an end.
  for (ssize_t got; (got = ::read(reader, bytes, sizeof bytes)) > 0;)
    printed.append(bytes, static_cast<std::size_t>(got));
  ::close(reader);
  ::waitpid(child, nullptr, 0);
  return printed;
}

// A message holding a NUL is printed whole; on a terminal the NUL and the
// escape sequence after it show as escapes, and through a pipe as they are.
TEST_F(LormikaKbChatTest, MessagesGoWholeToAPipeAndEscapedToATerminal) {
  // Joined from pieces because a single literal converted to a string would stop at the NUL and
  // leave just «1».
  const std::string value = std::string("1") + '\0' + "\x1B[2J";
  std::vector<std::string> config = configLines();
  // The value is not a number, which makes the program quote it in its message. The index relies
  // on the order of configLines: the line replaced must be the one for this setting.
  config[5] = "Colour main background=" + value;
  platform.writeLines("Config.ini", config);
  const std::string message = "Значение «" + value + "» не является целым числом.\n";
  EXPECT_NE(errorsOfChatIn(platform.root(), false).find(message), std::string::npos);
  const std::string terminal = errorsOfChatIn(platform.root(), true);
  // The terminal itself turns the line break into a carriage return and line feed on output, so
  // the ending differs from that read through the pipe.
  EXPECT_NE(terminal.find("Значение «1\\x00\\x1B[2J» не является целым числом.\r\n"), std::string::npos)
      << terminal;
}

TEST_F(LormikaKbChatTest, TalksLearnsAndWritesTheLogBlockAtTheEnd) {
  platform.writeLines("Base\\Words.Dat", {"header", "ПРИВЕТ^Привет! Как дела?;"});
  platform.writeLines("Base\\W2.Dat", {"Расскажи ещё."});
  platform.writeLines("Base\\AI.dat", {"header", "Кстати."});
  platform.writeLines("Base\\Log.Tarvel", {"Журнал"});
  // One line for each path: a phrase with a key, a phrase without one that is answered from W2.Dat
  // and learned, and a letter outside the code page, which is reported with its line number and
  // stays out of the dialogue.
  std::istringstream in("привет\nЯ сегодня гулял в парке\nα\n");
  std::ostringstream out, err;
  ASSERT_EQ(tools::chat(platform.root(), {in, out, err}), 0);

  std::vector<std::string> dialogue;
  std::istringstream printed(out.str());
  // The remark from AI.dat is left out, so the comparison holds wherever and however often it
  // comes up.
  for (std::string line; std::getline(printed, line);)
    if (line != "CPU:     Кстати.") dialogue.push_back(line);
  EXPECT_EQ(dialogue,
            (std::vector<std::string>{"USER:     Привет.", "CPU:     Привет! Как дела?",
                                      "USER:     Я сегодня гулял в парке.", "CPU:     Расскажи ещё."}));
  EXPECT_NE(err.str().find("line 3"), std::string::npos);

  const auto words = platform.readLines("Base\\Words.Dat");
  // A phrase without a match is appended in upper case, with the full stop it was given, as a key
  // with no answers yet: the form the checker accepts as a learned key.
  EXPECT_EQ(words.back(), "Я СЕГОДНЯ ГУЛЯЛ В ПАРКЕ.^");
  const auto log = platform.readLines("Base\\Log.Tarvel");
  EXPECT_EQ(log.front(), "Журнал");
  // The old first line is still there, so the block was appended; the row of 53 signs closes it.
  EXPECT_EQ(log.back(), std::string(53, '='));
}

TEST_F(LormikaKbChatTest, LineLongerThanTheInputLineIsSaidUpToItsLimitWithANote) {
  platform.writeLines("Base\\Words.Dat", {"header"});
  platform.writeLines("Base\\AI.dat", {"header", "Кстати."});
  // Of the 300 letters 255 are said and 45 dropped. The talk goes on with the shortened line and
  // still ends with status 0.
  std::istringstream in(std::string(300, 'a') + "\n");
  std::ostringstream out, err;
  ASSERT_EQ(tools::chat(platform.root(), {in, out, err}), 0);

  EXPECT_EQ(err.str(), "line 1: longer than the 255 characters the input line takes; the rest is left out\n");
  std::istringstream printed(out.str());
  std::string said;
  std::getline(printed, said);
  // Both cases are counted because the first letter is made a capital when said. The «USER:» label
  // contains neither, so it does not disturb the count.
  EXPECT_EQ(std::count_if(said.begin(), said.end(), [](char c) { return c == 'a' || c == 'A'; }), 255)
      << said;
}

// Regression: the conversation went on after a farewell, with a log block
// for each farewell and one more at the end of the input.
TEST_F(LormikaKbChatTest, EndsAtAFarewellAsTheWindowDoes) {
  platform.writeLines("Base\\Words.Dat", {"header", "ПОКА^Пока!;@", "ПРИВЕТ^Привет!;"});
  platform.writeLines("Base\\AI.dat", {"header", "Кстати."});
  platform.writeLines("Base\\Log.Tarvel", {"Журнал"});
  // The two lines after the first farewell must stay unanswered; a second «пока» that was taken
  // would show as another block in the log.
  std::istringstream in("пока\nпривет\nпока\n");
  std::ostringstream out, err;
  ASSERT_EQ(tools::chat(platform.root(), {in, out, err}), 0);

  EXPECT_EQ(out.str(), "USER:     Пока.\nCPU:     Пока!\n");
  EXPECT_EQ(err.str(), "");
  const auto log = platform.readLines("Base\\Log.Tarvel");
  EXPECT_EQ(std::count(log.begin(), log.end(), std::string(53, '=')), 1);
  // Guards the index from the end below: the old line, the reply and the closing row make at least
  // three.
  ASSERT_GE(log.size(), 3u);
  EXPECT_EQ(log[log.size() - 2], "CPU:     Пока!");
  EXPECT_EQ(log.back(), std::string(53, '='));
}

}  // namespace
}  // namespace lormika::test
