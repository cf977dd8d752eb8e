// Files that no program wrote: random bytes, lines of 10 MB, RTF nested
// 100,000 groups deep, folders, FIFOs and devices where files should be. The chat engine, as a
// real process, handles every phrase, reports only the platform's messages
// and exits normally; in process, the chat's word completion and the
// configuration editor do the same.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <random>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "base/cp1251.h"
#include "base/failure.h"
#include "base/file_io.h"
#include "base/line_buffer.h"
#include "config_editor/editor_program.h"
#include "config_editor/main_window.h"
#include "tests/support/chat_fixture.h"
#include "tests/support/chat_process.h"
#include "tests/support/drive.h"
#include "tests/support/test_platform.h"
#include "tests/support/text.h"
#include "tests/support/throws_message.h"
#include "tools/kb_commands.h"

namespace lormika::test {
namespace {

constexpr std::size_t kTenMegabytes = 10 * 1024 * 1024;
constexpr int kNestedGroups = 100'000;

std::string randomBytes(std::size_t size, unsigned seed) {
  std::mt19937 random(seed);
  std::string bytes(size, '\0');
  for (char& c : bytes) c = static_cast<char>(random() & 0xFF);
  return bytes;
}

// A Windows-1251 text as RTF text: the upper half as \'xx.
std::string rtfText(std::string_view utf8) {
  static const char hex[] = "0123456789abcdef";
  std::string text;
  for (const unsigned char c : cp(utf8)) {
    if (c < 0x80) {
      text += static_cast<char>(c);
    } else {
      text += "\\'";
      text += hex[c >> 4];
      text += hex[c & 15];
    }
  }
  return text;
}

// The messages the platform gives a failure, as the chat prints them.
bool isPlatformMessage(const std::string& line) {
  static const std::regex message(
      R"((Не удаётся открыть файл .*|Не удаётся создать файл .*|Индекс списка вне границ \(-?[0-9]+\)|Значение «.*» не является целым числом)\.)");
  return std::regex_match(line, message);
}

struct BadFiles {
  const char* name;
  std::function<void(TestPlatform&)> write;
  // An answer the chat must still give; empty when any answer will do.
  const char* answer;
};

class BadFilesTest : public ChatFixture {
 protected:
  // A working folder in which every file is as the program expects it.
  void writeGoodFiles() {
    std::filesystem::remove_all(platform.root() / "Base");
    platform.writeLines("Config.ini", configLines());
    platform.writeLines("Base\\Words.Dat", {"header", "ПРИВЕТ^Привет!;"});
    for (const char* file : {"Povtor.Dat", "X.Dat", "BigString.Dat", "AI.dat", "Collection.Dat", "Pause.Dat",
                             "Begin.dat", "W1.Dat", "W2.Dat", "Log.Tarvel", "dictionary.dat"})
      platform.writeLines(std::string("Base\\") + file, {"Ответ.", "Ещё ответ."});
  }
};

TEST_F(BadFilesTest, ChatProcessAnswersEveryPhraseOrReportsAClearError) {
  const std::string everyBaseFile[] = {"Words.Dat", "Povtor.Dat",     "X.Dat",      "BigString.Dat",
                                       "AI.dat",    "Collection.Dat", "Pause.Dat",  "Begin.dat",
                                       "W1.Dat",    "W2.Dat",         "Log.Tarvel", "dictionary.dat"};
  const std::string answerFiles[] = {"Povtor.Dat", "X.Dat",     "BigString.Dat", "AI.dat", "Collection.Dat",
                                     "Pause.Dat",  "Begin.dat", "W1.Dat",        "W2.Dat", "Log.Tarvel"};
  const BadFiles cases[] = {
      {"knowledge base of random bytes",
       [](TestPlatform& p) { p.writeBytes("Base\\Words.Dat", randomBytes(256 * 1024, 1)); }, ""},
      {"answer files of random bytes",
       [&](TestPlatform& p) {
         unsigned seed = 2;
         for (const auto& file : answerFiles) p.writeBytes("Base\\" + file, randomBytes(64 * 1024, seed++));
       },
       "Привет!"},
      {"Config.ini of random bytes",
       [](TestPlatform& p) { p.writeBytes("Config.ini", randomBytes(4096, 3)); }, "Привет!"},
      {"lines of 10 MB",
       [](TestPlatform& p) {
         const std::string huge(kTenMegabytes, 'A');
         p.writeBytes("Base\\Words.Dat",
                      "header\r\n" + huge + "\r\nHUGE^" + huge + ";\r\n" + cp("ПРИВЕТ^Привет!;\r\n"));
         p.writeBytes("Base\\W2.Dat", huge + "\r\n");
       },
       "Привет!"},
      {"RTF nested 100,000 groups deep",
       [](TestPlatform& p) {
         const std::string open(kNestedGroups, '{'), close(kNestedGroups, '}');
         p.writeBytes("Base\\Words.Dat", "{\\rtf1\\ansi\\ansicpg1251 " + open + "header\\par " +
                                             rtfText("ПРИВЕТ^Привет!;") + "\\par " + close + "}");
         // Never closed, and a destination group at the bottom.
         p.writeBytes("Base\\W2.Dat", "{\\rtf1 " + open + "{\\*\\generator " + open + rtfText("Понятно."));
       },
       "Привет!"},
      {"folders in place of files",
       [&](TestPlatform& p) {
         for (const auto& file : answerFiles) {
           std::filesystem::remove(p.root() / "Base" / file);
           std::filesystem::create_directory(p.root() / "Base" / file);
         }
       },
       "Привет!"},
      {"empty files",
       [&](TestPlatform& p) {
         for (const auto& file : everyBaseFile) p.writeBytes("Base\\" + file, "");
         p.writeBytes("Config.ini", "");
       },
       ""},
  };
  const char* phrases[] = {
      "Привет", "Как дела?", "Слово один", "Ты дура",
      ("Очень длинная фраза, которая тянется и тянется, потому что её автор никак не может "
       "остановиться и поставить наконец точку в конце")};
  for (const BadFiles& c : cases) {
    SCOPED_TRACE(c.name);
    writeGoodFiles();
    c.write(platform);
    ChatProcess chat(platform.root());
    for (const char* phrase : phrases) chat.say(phrase);
    chat.closeInput();
    const int status = chat.wait();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "wait status " << status;

    const auto lines = chat.lines();
    const auto userLines = std::count_if(
        lines.begin(), lines.end(), [](const std::string& line) { return line.rfind("USER:     ", 0) == 0; });
    EXPECT_EQ(static_cast<std::size_t>(userLines), std::size(phrases)) << "every phrase is taken";
    for (const auto& error : chat.errors()) EXPECT_TRUE(isPlatformMessage(error)) << error;
    if (*c.answer) {
      EXPECT_NE(std::find(lines.begin(), lines.end(), std::string("CPU:     ") + c.answer), lines.end());
    }
  }
}

// Files the programs must not read: a FIFO would hold the program until a
// writer came, a device can give bytes without end, and a file past the
// largest readable size would take all memory. A program load, `lormika-kb
// cat` and the chat refuse each with the error of a file that cannot be
// opened, and the chat answers on.
TEST_F(BadFilesTest, FilesThatAreNotRegularOrTooLargeAreRefused) {
  const struct Case {
    const char* name;
    std::function<void(const std::filesystem::path&)> make;
    // What the message says after the file's name.
    const char* why;
  } cases[] = {
      {"FIFO", [](const std::filesystem::path& file) { ASSERT_EQ(::mkfifo(file.c_str(), 0666), 0); }, ""},
      {"character device",
       [](const std::filesystem::path& file) { std::filesystem::create_symlink("/dev/zero", file); }, ""},
      {"folder", [](const std::filesystem::path& file) { std::filesystem::create_directory(file); },
       ": это папка"},
      {"file past the largest readable size",
       [](const std::filesystem::path& file) {
         std::ofstream{file};
         std::filesystem::resize_file(file, kLargestReadableFile + 1);
       },
       ": файл слишком велик"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    writeGoodFiles();
    const std::filesystem::path file = platform.root() / "Base" / "W2.Dat";
    std::filesystem::remove(file);
    c.make(file);

    LineBuffer buffer;
    buffer.append("kept");
    EXPECT_THROW_MESSAGE(buffer.load(platform.workingFolder(), "Base\\W2.Dat"), Failure,
                         cp(std::string("Не удаётся открыть файл Base/W2.Dat") + c.why));
    EXPECT_EQ(buffer.line(0), "kept");

    std::istringstream noInput;
    std::ostringstream out, err;
    EXPECT_EQ(tools::runKb({"cat", file.string()}, {noInput, out, err}), 1);
    EXPECT_EQ(err.str(), "Не удаётся открыть файл " + file.string() + c.why + "\n");
    EXPECT_EQ(out.str(), "");

    // A statement is answered from W2.Dat.
    ChatProcess chat(platform.root());
    chat.say("Слово один");
    chat.say("Привет");
    chat.closeInput();
    const int status = chat.wait();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "wait status " << status;
    const auto errors = chat.errors();
    EXPECT_FALSE(errors.empty());
    for (const auto& error : errors)
      EXPECT_EQ(error, std::string("Не удаётся открыть файл Base/W2.Dat") + c.why + ".");
    const auto lines = chat.lines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "CPU:     Привет!"), lines.end());
  }
}

struct Dictionary {
  const char* name;
  std::string (*bytes)();
};
void PrintTo(const Dictionary& dictionary, std::ostream* out) { *out << dictionary.name; }

class WordCompletionTest : public BadFilesTest, public ::testing::WithParamInterface<Dictionary> {};

// Typing with word completion on, letter by letter, moving through the
// offers and taking one: every lookup runs over the dictionary as it is.
TEST_P(WordCompletionTest, TakesAnyDictionary) {
  writeGoodFiles();
  platform.writeBytes("Base\\dictionary.dat", GetParam().bytes());
  startAndSettle();
  choose(form().N24);
  const std::string typed = cp("Привет как дела");
  for (std::size_t length = 1; length <= typed.size(); ++length) {
    type(form().Input, utf(typed.substr(0, length)));
    platform.advance(15);
    pressKey(form(), {length % 3 ? ui::kVkDown : ui::kVkUp});
    platform.advance(15);
  }
  if (form().N23.enabled()) choose(form().N23);
  platform.advance(15);
  say("Привет");
  EXPECT_EQ(display().back(), "Привет!");
  for (const auto& error : platform.errors) ADD_FAILURE() << error.message;
}

INSTANTIATE_TEST_SUITE_P(
    BadFiles, WordCompletionTest,
    ::testing::Values(Dictionary{"RandomBytes", [] { return randomBytes(256 * 1024, 4); }},
                      Dictionary{"LineOfTenMegabytes",
                                 [] { return cp("при") + std::string(kTenMegabytes, 'A'); }},
                      Dictionary{"Empty", [] { return std::string(); }}),
    [](const auto& info) { return std::string(info.param.name); });

// The editor opens whatever Config.ini holds, reporting a failure with one
// of the platform's messages, and a click still saves the whole list (or
// says that it cannot).
TEST_F(BadFilesTest, ConfigurationEditorOpensAnyConfigFile) {
  const struct Case {
    const char* name;
    std::function<void(TestPlatform&)> write;
  } cases[] = {
      {"random bytes", [](TestPlatform& p) { p.writeBytes("Config.ini", randomBytes(4096, 5)); }},
      {"random bytes without line breaks",
       [](TestPlatform& p) {
         std::string bytes = randomBytes(4096, 6);
         std::replace(bytes.begin(), bytes.end(), '\r', ' ');
         std::replace(bytes.begin(), bytes.end(), '\n', ' ');
         p.writeBytes("Config.ini", bytes);
       }},
      {"rows of 10 MB",
       [](TestPlatform& p) {
         auto lines = configLines("Yes");
         lines[1] += std::string(kTenMegabytes, 'A');
         lines[5] += std::string(kTenMegabytes, '7');
         p.writeLines("Config.ini", lines);
       }},
      {"empty", [](TestPlatform& p) { p.writeBytes("Config.ini", ""); }},
      {"a folder", [](TestPlatform& p) { std::filesystem::create_directory(p.root() / "Config.ini"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove_all(platform.root() / "Config.ini");
    c.write(platform);
    platform.errors.clear();
    ui::Application application(platform, config_editor::applicationTitle());
    config_editor::TForm1& editor = config_editor::createConfigEditor(application);
    application.handleEvent([&] { editor.CheckBox1.setChecked(!editor.CheckBox1.checked()); });
    for (const auto& error : platform.errors) EXPECT_TRUE(isPlatformMessage(error.message)) << error.message;
    const auto lines = std::filesystem::is_directory(platform.root() / "Config.ini")
                           ? std::vector<std::string>{}
                           : platform.readLines("Config.ini");
    const bool saved = std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
      return line.rfind("Visual effect=", 0) == 0;
    });
    const bool reported = !platform.errors.empty() &&
                          platform.errors.back().message.starts_with("Не удаётся создать файл Config.ini");
    EXPECT_TRUE(saved || reported);
  }
}

}  // namespace
}  // namespace lormika::test
