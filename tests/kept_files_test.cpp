#include "base/kept_files.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "base/failure.h"
#include "base/file_io.h"
#include "base/line_buffer.h"
#include "base/rtf.h"
#include "fast/engines.h"
#include "tests/support/acceleration.h"
#include "tests/support/temporary_folder.h"
#include "tests/support/text.h"
#include "tests/support/throws_message.h"

namespace lormika {
namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;
using test::cp;

Lines linesOf(const LineBuffer& buffer) { return {buffer.lines().begin(), buffer.lines().end()}; }

// True when every line of `b` is the very bytes of the same line of `a`:
// the two share one text, and the second load read nothing.
bool sharesLines(const LineBuffer& a, const LineBuffer& b) {
  if (a.count() != b.count() || a.count() == 0) return false;
  for (int i = 0; i < a.count(); ++i) {
    if (a.line(i).data() != b.line(i).data()) return false;
  }
  return true;
}

class KeptFilesTest : public ::testing::Test {
 protected:
  KeptFilesTest() { fs::create_directories(root_ / "Base"); }

  void write(const std::string& bytes) { std::ofstream(file(), std::ios::binary) << bytes; }
  fs::path file() const { return root_ / "Base" / "Words.Dat"; }

  // Lets the file's change time fall behind the clock files are stamped
  // from, so that its lines are kept.
  static void age() { std::this_thread::sleep_for(std::chrono::milliseconds(20)); }

  // The file as a load that keeps nothing reads it.
  Lines readAfresh() const {
    LineBuffer buffer;
    buffer.load(WorkingFolder(root_, &engines_), "Base\\Words.Dat");
    return linesOf(buffer);
  }

  WorkingFolder working() { return WorkingFolder(root_, &engines_, &kept_); }

  const fast::Engines engines_{test::runAcceleration()};
  KeptFiles kept_;
  const test::TemporaryFolder folder_;
  const fs::path& root_ = folder_.path();
};

TEST_F(KeptFilesTest, UnchangedFileIsTakenFromTheKeptLinesTheWayItWasFirstRead) {
  for (const std::string& bytes : {cp("Привет^Здравствуй!;\r\nПока^До свидания!;@\r\n"),
                                   writeRtf({cp("Привет^Здравствуй!;"), "", "b"})}) {
    write(bytes);
    age();
    LineBuffer first;
    first.load(working(), "Base\\Words.Dat");
    LineBuffer second;
    second.append("old");
    second.load(working(), "Base\\Words.Dat");
    EXPECT_EQ(linesOf(second), readAfresh());
    EXPECT_TRUE(sharesLines(first, second));
  }
  // The same RTF file taken as plain text is its text lines, not the kept
  // paragraphs.
  LineBuffer plain;
  plain.loadPlain(working(), "Base\\Words.Dat");
  EXPECT_TRUE(plain.line(0).starts_with("{\\rtf1"));
}

// Another program's change is seen at the next load, whatever it leaves as
// it was: the size, the modification time set back, the inode.
TEST_F(KeptFilesTest, EveryChangeByAnotherWriterIsReadAtTheNextLoad) {
  const std::string before = cp("ПРИВЕТ^Здравствуй!;\r\nПОКА^До свидания!;@\r\n");
  const std::string after = cp("ПРИВЕТ^Доброе утро;\r\nПОКА^До свидания!;@\r\n");
  ASSERT_EQ(before.size(), after.size());
  static const struct Case {
    const char* name;
    std::function<void(const fs::path&, const std::string&)> change;
  } cases[] = {
      {"written in place, same size, times set back",
       [](const fs::path& file, const std::string& bytes) {
         struct stat old {};
         ASSERT_EQ(::stat(file.c_str(), &old), 0);
         const int fd = ::open(file.c_str(), O_WRONLY);
         ASSERT_GE(fd, 0);
         ASSERT_EQ(::pwrite(fd, bytes.data(), bytes.size(), 0), static_cast<ssize_t>(bytes.size()));
         ::close(fd);
         const struct timespec times[2] = {old.st_atim, old.st_mtim};
         ASSERT_EQ(::utimensat(AT_FDCWD, file.c_str(), times, 0), 0);
       }},
      {"replaced by another file of the same size",
       [](const fs::path& file, const std::string& bytes) { ASSERT_TRUE(replaceFile(file, bytes)); }},
      {"grown",
       [](const fs::path& file, const std::string& bytes) {
         std::ofstream(file, std::ios::binary) << bytes << "X^Y;\r\n";
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    write(before);
    age();
    LineBuffer buffer;
    buffer.load(working(), "Base\\Words.Dat");
    buffer.load(working(), "Base\\Words.Dat");
    c.change(file(), after);
    buffer.load(working(), "Base\\Words.Dat");
    EXPECT_EQ(linesOf(buffer), readAfresh());
    EXPECT_EQ(buffer.line(0), cp("ПРИВЕТ^Доброе утро;"));
  }

  fs::remove(file());
  LineBuffer buffer;
  buffer.append("kept");
  EXPECT_THROW_MESSAGE(buffer.load(working(), "Base\\Words.Dat"), Failure,
                       cp("Не удаётся открыть файл Base/Words.Dat: нет такого файла или папки"));
  EXPECT_EQ(linesOf(buffer), Lines{"kept"});
}

// Within one tick of the clock files are stamped from, a second write could
// leave the whole identity as the first left it.
TEST_F(KeptFilesTest, LinesOfAFileChangedTooRecentlyToTellAreNotKept) {
  write("a\r\n");
  const FileIdentity identity = identityOf(file()).value();
  auto lines = std::make_shared<KeptLines>();
  kept_.keepRead(file(), identity, identity.changedNs + 1'000'000, true, lines);
  EXPECT_EQ(kept_.find(file(), true), nullptr);
  kept_.keepRead(file(), identity, identity.changedNs + 1'000'000'000, true, lines);
  EXPECT_EQ(kept_.find(file(), true), lines);
  EXPECT_EQ(kept_.find(file(), false), nullptr);
}

// A save keeps what it wrote, as a load of the file gives it back, and the
// lines it did not change are still the ones first read.
TEST_F(KeptFilesTest, SaveKeepsTheLinesAsTheFileReadsBack) {
  std::string everyByte;
  for (int b = 0; b < 256; ++b) everyByte += static_cast<char>(b);
  static const struct Case {
    const char* name;
    Lines appended;
  } cases[] = {
      {"a learned key", {cp("НОВАЯ ФРАЗА.^")}},
      {"line breaks inside a line, an empty last line", {"a\rb\nc\r\n", ""}},
      {"every byte", {everyByte}},
      {"nothing", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    write(cp("ЗАГОЛОВОК\r\nПРИВЕТ^Здравствуй!;\r\nПОКА^До свидания!;@\r\n"));
    age();
    LineBuffer learner;
    learner.load(working(), "Base\\Words.Dat");
    learner.remove(1);
    learner.insert(1, cp("ПРИВЕТ^Здравствуй!;Как дела?;"));
    for (const std::string& line : c.appended) learner.append(line);
    learner.save(working(), "Base\\Words.Dat");

    LineBuffer reader;
    reader.load(working(), "Base\\Words.Dat");
    EXPECT_EQ(linesOf(reader), readAfresh());
    EXPECT_EQ(linesOf(reader), linesOf(learner));
    EXPECT_EQ(reader.line(0).data(), learner.line(0).data());
    EXPECT_EQ(reader.line(2).data(), learner.line(2).data());

    // A second save from the kept lines keeps them in step again.
    reader.append("X^");
    reader.save(working(), "Base\\Words.Dat");
    LineBuffer again;
    again.load(working(), "Base\\Words.Dat");
    EXPECT_EQ(linesOf(again), readAfresh());
    EXPECT_EQ(again.line(0).data(), learner.line(0).data());
  }
}

// Each save writes only from the first line that differs from the last
// save's; whatever changed since, the file must read back as the lines.
TEST_F(KeptFilesTest, SavesInARowWriteTheFileAsTheLinesRead) {
  // Long enough to be written in parts.
  Lines start = {cp("ЗАГОЛОВОК")};
  for (int i = 1; i < 20000; ++i) start.push_back(cp("КЛЮЧ ") + std::to_string(i) + cp("^Ответ;"));
  LineBuffer plain;
  plain.assign(start);
  plain.saveFile(file(), "Base\\Words.Dat");
  age();
  LineBuffer learner;
  learner.load(working(), "Base\\Words.Dat");
  auto replace = [&](int index, const std::string& line) {
    learner.remove(index);
    learner.insert(index, line);
  };
  static const struct Step {
    const char* name;
    std::function<void(LineBuffer&, const std::function<void(int, const std::string&)>&)> change;
  } steps[] = {
      {"nothing", [](LineBuffer&, const auto&) {}},
      {"a late line gains an answer",
       [](LineBuffer&, const auto& with) { with(19990, cp("КЛЮЧ^Ответ;Ещё;")); }},
      {"a line appended", [](LineBuffer& b, const auto&) { b.append(cp("НОВАЯ ФРАЗА.^")); }},
      {"the last line removed", [](LineBuffer& b, const auto&) { b.remove(b.count() - 1); }},
      {"an early line shortened", [](LineBuffer&, const auto& with) { with(3, cp("К^")); }},
      {"the first line removed", [](LineBuffer& b, const auto&) { b.remove(0); }},
      {"a line grown far longer", [](LineBuffer&, const auto& with) { with(10, std::string(5000, '\xE0')); }},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    step.change(learner, replace);
    learner.save(working(), "Base\\Words.Dat");
    EXPECT_EQ(readAfresh(), linesOf(learner));
    // The next answer takes the kept lines, changes them and saves again.
    learner.load(working(), "Base\\Words.Dat");
    learner.append("X^");
    learner.save(working(), "Base\\Words.Dat");
    EXPECT_EQ(readAfresh(), linesOf(learner));
  }

  // Moved, the buffer takes the room and its last save along.
  LineBuffer moved = std::move(learner);
  moved.remove(5);
  moved.save(working(), "Base\\Words.Dat");
  EXPECT_EQ(readAfresh(), linesOf(moved));

  // Another program's file, read afresh, leaves nothing of the last save.
  age();
  plain.saveFile(file(), "Base\\Words.Dat");
  age();
  moved.load(working(), "Base\\Words.Dat");
  moved.append("Y^");
  moved.save(working(), "Base\\Words.Dat");
  EXPECT_EQ(readAfresh(), linesOf(moved));
  EXPECT_EQ(linesOf(moved).size(), start.size() + 1);
}

}  // namespace
}  // namespace lormika
