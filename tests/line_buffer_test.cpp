#include "base/line_buffer.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/accelerator.h"
#include "base/failure.h"
#include "base/file_io.h"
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
using test::Cp1251;

class LineBufferFile : public ::testing::Test {
 protected:
  void SetUp() override { fs::create_directories(root_ / "Base"); }

  void write(const fs::path& relative, const std::string& bytes) {
    std::ofstream(root_ / relative, std::ios::binary) << bytes;
  }
  std::string read(const fs::path& relative) { return readWholeFile(root_ / relative).value(); }
  std::vector<std::string> folderEntries(const fs::path& relative) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(root_ / relative)) {
      names.push_back(entry.path().filename().string());
    }
    return names;
  }

  WorkingFolder working() const { return WorkingFolder(root_, &engines_); }

  const fast::Engines engines_{test::runAcceleration()};
  const test::TemporaryFolder folder_;
  const fs::path& root_ = folder_.path();
};

Lines linesOf(const LineBuffer& buffer) { return {buffer.lines().begin(), buffer.lines().end()}; }

std::string everyByteButLineBreaks() {
  std::string bytes;
  for (int b = 0; b < 256; ++b) {
    if (b != '\r' && b != '\n') bytes += static_cast<char>(b);
  }
  return bytes;
}

using Views = std::vector<std::string_view>;

// Every way the programs split lines: the plain one, and the platform's
// accelerator with and without vector instructions, on one part and, as
// large texts go on any machine, on four.
struct Splitter {
  const char* name;
  std::shared_ptr<const Accelerator> accelerator;

  Views split(std::string_view text) const {
    Views lines{"left from before"};
    accelerator->splitLines(text, lines);
    return lines;
  }
};

std::vector<Splitter> splittersInParts() {
  return {
      {"plain scans in four parts",
       std::make_shared<fast::Engines>(fast::Settings{.vectorInstructions = false, .parts = 4})},
      {"vector scans in four parts",
       std::make_shared<fast::Engines>(fast::Settings{.vectorInstructions = true, .parts = 4})},
  };
}

std::vector<Splitter> everySplitter() {
  std::vector<Splitter> splitters{
      {"plain", std::make_shared<Accelerator>()},
      {"vector scans",
       std::make_shared<fast::Engines>(fast::Settings{.vectorInstructions = true, .parts = 1})},
  };
  for (Splitter& splitter : splittersInParts()) splitters.push_back(std::move(splitter));
  return splitters;
}

TEST(SplitLines, BreaksAtCrLfCrAndLf) {
  const std::vector<Splitter> splitters = everySplitter();
  static const struct Case {
    const char* name;
    const char* text;
    Lines lines;
  } cases[] = {
      {"empty text", "", {}},
      {"no break", "a", {"a"}},
      {"final break adds no line", "a\r\n", {"a"}},
      {"CR LF", "a\r\nb", {"a", "b"}},
      {"lone CR", "a\rb\r", {"a", "b"}},
      {"lone LF", "a\nb\n", {"a", "b"}},
      {"LF CR is two breaks", "a\n\rb", {"a", "", "b"}},
      {"empty line before the final break", "a\r\n\r\n", {"a", ""}},
      {"only a break", "\r\n", {""}},
      {"mixed", "\n\r\r\nx", {"", "", "", "x"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(splitLines(c.text), c.lines);
    for (const Splitter& splitter : splitters) {
      SCOPED_TRACE(splitter.name);
      EXPECT_EQ(splitter.split(c.text), Views(c.lines.begin(), c.lines.end()));
    }
  }
}

// The text is scanned 64 bytes at a time: every kind of break, placed so
// that it starts, ends or straddles the end of a block.
TEST(SplitLines, BreaksAtEveryPositionAroundTheScannedBlocks) {
  const std::vector<Splitter> splitters = everySplitter();
  static const struct Case {
    const char* name;
    const char* breaks;
    Lines between;  // the lines that the breaks make between "x..." and "y..."
  } cases[] = {
      {"CR LF", "\r\n", {}},        {"lone CR", "\r", {}},   {"lone LF", "\n", {}},
      {"CR CR LF", "\r\r\n", {""}}, {"LF CR", "\n\r", {""}}, {"CR LF CR LF", "\r\n\r\n", {""}},
  };
  for (const Case& c : cases) {
    for (std::size_t before : {0, 1, 61, 62, 63, 64, 65, 126, 127, 128}) {
      SCOPED_TRACE(std::string(c.name) + " after " + std::to_string(before) + " bytes");
      const std::string first(before, 'x');
      const std::string second(70, 'y');
      Lines expected{first};
      expected.insert(expected.end(), c.between.begin(), c.between.end());
      expected.push_back(second);
      const std::string cut = first + c.breaks;
      const std::string whole = cut + second;
      for (const Splitter& splitter : splitters) {
        SCOPED_TRACE(splitter.name);
        EXPECT_EQ(splitter.split(whole), Views(expected.begin(), expected.end()));
        EXPECT_EQ(splitter.split(cut), Views(expected.begin(), expected.end() - 1));
      }
    }
  }
}

// Each line break on its own, read character by character.
Views linesOneByOne(std::string_view text) {
  Views lines;
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\r' && text[i] != '\n') continue;
    lines.push_back(text.substr(start, i - start));
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    start = i + 1;
  }
  if (start < text.size()) lines.push_back(text.substr(start));
  return lines;
}

// Texts of a few megabytes are split in parts, each cut just after a line
// break near its share of the text. Breaks of every kind packed densely and
// shifted byte by byte put every kind of break, and every place within one,
// where a cut falls.
TEST(SplitLines, SplitsALargeTextInPartsAsItSplitsItWhole) {
  const std::vector<Splitter> splitters = splittersInParts();
  constexpr std::size_t kLarge = std::size_t{13} << 18;  // a little over three megabytes
  const std::string pattern = "ab\r\n\rc\n\n\r\r\nd\re\n\rf\r\n";
  std::string dense;
  while (dense.size() < kLarge) dense += pattern;
  for (std::size_t shift = 0; shift < pattern.size(); ++shift) {
    SCOPED_TRACE("shifted by " + std::to_string(shift));
    const std::string text = std::string(shift, 'x') + dense;
    const Views expected = linesOneByOne(text);
    for (const Splitter& splitter : splitters) {
      SCOPED_TRACE(splitter.name);
      ASSERT_EQ(splitter.split(text), expected);
    }
  }
  // Cuts that find no break before the text ends, or before the next cut.
  static const struct Case {
    const char* name;
    std::string text;
  } cases[] = {
      {"one long line", std::string(kLarge, 'x')},
      {"a long line and a break at the end", std::string(kLarge, 'x') + "\r\n"},
      {"a long line and a short one", std::string(kLarge, 'x') + "\r\ny"},
      {"short lines and a long one", "a\nb\r\n" + std::string(kLarge, 'x')},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Views expected = linesOneByOne(c.text);
    for (const Splitter& splitter : splitters) {
      SCOPED_TRACE(splitter.name);
      EXPECT_EQ(splitter.split(c.text), expected);
    }
  }
}

TEST(LineBuffer, IndexOutsideTheLinesReadsEmptyAndRemovesNothing) {
  LineBuffer buffer;
  EXPECT_EQ(buffer.line(0), "");
  buffer.append("a");
  buffer.append("b");
  buffer.append("c");
  EXPECT_EQ(buffer.line(-1), "");
  EXPECT_EQ(buffer.line(3), "");
  buffer.remove(-1);
  buffer.remove(3);
  EXPECT_EQ(linesOf(buffer), (Lines{"a", "b", "c"}));
  buffer.remove(1);
  EXPECT_EQ(linesOf(buffer), (Lines{"a", "c"}));
  EXPECT_EQ(buffer.count(), 2);
  buffer.clear();
  EXPECT_EQ(buffer.count(), 0);
}

TEST_F(LineBufferFile, LoadsRtfOrPlainTextByTheStart) {
  static const struct Case {
    const char* name;
    std::string bytes;
    Lines lines;
  } cases[] = {
      {"plain text",
       cp("Привет^Здравствуй!;\r\nПока^До свидания!;@\r\n"),
       {cp("Привет^Здравствуй!;"), cp("Пока^До свидания!;@")}},
      {"RTF", writeRtf({"a", "", "b"}), {"a", "", "b"}},
      {"RTF after a space is plain text", " {\\rtf1 a}", {" {\\rtf1 a}"}},
      {"empty file", "", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    write("Base/Words.Dat", c.bytes);
    LineBuffer buffer;
    buffer.append("old");
    buffer.load(working(), "Base\\Words.Dat");
    EXPECT_EQ(linesOf(buffer), c.lines);
  }
}

// Lines are views into the buffer's storage: short and long texts, loaded
// and appended, must survive appends, removals, moves and swaps.
TEST_F(LineBufferFile, LinesStayValidAsTheBufferChanges) {
  const std::string longLine(100, 'l');
  write("Base/Short.Dat", "s");
  write("Base/Long.Dat", writeRtf({longLine, cp("Ёж")}));
  LineBuffer first;
  first.load(working(), "Base\\Short.Dat");
  LineBuffer second;
  second.load(working(), "Base\\Long.Dat");
  const std::string_view shortView = first.line(0);
  const std::string_view longView = second.line(0);
  first.append("a");
  for (int i = 0; i < 100; ++i) second.append(std::string(i, 'z'));
  second.append(second.line(1));
  second.remove(1);

  std::swap(first, second);
  LineBuffer moved = std::move(first);
  EXPECT_EQ(shortView, "s");
  EXPECT_EQ(longView, longLine);
  EXPECT_EQ(second.line(1), "a");
  EXPECT_EQ(moved.count(), 102);
  EXPECT_EQ(moved.line(0), longLine);
  EXPECT_EQ(moved.line(1), "");
  EXPECT_EQ(Cp1251(moved.line(101)), Cp1251(cp("Ёж")));

  const LineBuffer copy = moved;
  moved.clear();
  EXPECT_EQ(copy.count(), 102);
  EXPECT_EQ(Cp1251(copy.line(101)), Cp1251(cp("Ёж")));
}

TEST_F(LineBufferFile, LoadPlainKeepsRtfAsText) {
  write("Base/List.Dat", "{\\rtf1 a}\r\nb");
  LineBuffer buffer;
  buffer.loadPlain(working(), "Base\\List.Dat");
  EXPECT_EQ(linesOf(buffer), (Lines{"{\\rtf1 a}", "b"}));
}

TEST_F(LineBufferFile, EveryByteButLineBreaksRoundTrips) {
  Lines lines{everyByteButLineBreaks(), ""};
  for (char c : everyByteButLineBreaks()) lines.emplace_back(1, c);
  lines.emplace_back();

  LineBuffer saved;
  saved.assign(lines);
  saved.save(working(), "Base\\Words.Dat");
  LineBuffer fromRtf;
  fromRtf.load(working(), "Base\\Words.Dat");
  EXPECT_EQ(linesOf(fromRtf), lines);

  std::string plain;
  for (const std::string& line : lines) plain += line + "\r\n";
  write("Base/Plain.Dat", plain);
  LineBuffer fromPlain;
  fromPlain.load(working(), "Base\\Plain.Dat");
  EXPECT_EQ(linesOf(fromPlain), lines);
}

TEST_F(LineBufferFile, SaveReplacesTheFileAndLeavesNothingBeside) {
  write("Base/Words.Dat", "old text that is longer than the new one\r\n");
  LineBuffer buffer;
  buffer.append("new");
  buffer.save(working(), "Base\\words.dat");
  EXPECT_EQ(read("Base/Words.Dat"), writeRtf({"new"}));
  EXPECT_EQ(folderEntries("Base"), Lines{"Words.Dat"});
}

// A link stays a link: the file it leads to is read and replaced, with the
// temporary file beside it, and other programs reading through the link or
// the file see the new lines.
TEST_F(LineBufferFile, LinksAreFollowedToTheFileTheyLeadTo) {
  static const struct Case {
    const char* name;
    // Link name and what it holds, from the root; the first is read and saved.
    std::vector<std::pair<const char*, const char*>> links;
    const char* target;
    bool targetExists;
  } cases[] = {
      {"relative link", {{"Base/Words.Dat", "../Shared/Real.Dat"}}, "Shared/Real.Dat", true},
      {"absolute link", {{"Base/Words.Dat", ""}}, "Shared/Real.Dat", true},
      {"link to a link",
       {{"Base/Words.Dat", "../Shared/Link.Dat"}, {"Shared/Link.Dat", "Real.Dat"}},
       "Shared/Real.Dat",
       true},
      {"link to a file not yet there", {{"Base/Words.Dat", "../Shared/Real.Dat"}}, "Shared/Real.Dat", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (const char* folder : {"Base", "Shared"}) {
      fs::remove_all(root_ / folder);
      fs::create_directories(root_ / folder);
    }
    for (const auto& [link, to] : c.links)
      fs::create_symlink(*to ? fs::path(to) : root_ / c.target, root_ / link);
    if (c.targetExists) write(c.target, "old\r\n");
    LineBuffer buffer;
    if (c.targetExists) {
      buffer.load(working(), "Base\\Words.Dat");
      EXPECT_EQ(linesOf(buffer), Lines{"old"});
    }
    buffer.assign({"new"});
    buffer.save(working(), "Base\\Words.Dat");
    for (const auto& [link, to] : c.links) EXPECT_TRUE(fs::is_symlink(root_ / link)) << link;
    EXPECT_EQ(read(c.target), writeRtf({"new"}));
    EXPECT_EQ(folderEntries("Base"), Lines{"Words.Dat"});
  }
}

TEST_F(LineBufferFile, LoopOfLinksIsNeitherReadNorReplaced) {
  fs::create_symlink("B.Dat", root_ / "Base/A.Dat");
  fs::create_symlink("A.Dat", root_ / "Base/B.Dat");
  LineBuffer buffer;
  EXPECT_THROW_MESSAGE(buffer.load(working(), "Base\\A.Dat"), Failure,
                       cp("Не удаётся открыть файл Base/A.Dat: символические ссылки идут по кругу"));
  EXPECT_THROW_MESSAGE(buffer.save(working(), "Base\\A.Dat"), Failure,
                       cp("Не удаётся создать файл Base/A.Dat: символические ссылки идут по кругу"));
  EXPECT_EQ(fs::read_symlink(root_ / "Base/A.Dat"), "B.Dat");
  EXPECT_EQ(fs::read_symlink(root_ / "Base/B.Dat"), "A.Dat");
}

// What saves of Words.Dat killed part-way left behind goes with the next
// save; a save in progress holds a lock on its file and keeps it, and the
// temporary files of other files stay.
TEST_F(LineBufferFile, SaveRemovesTheTemporaryFilesThatNoSaveHolds) {
  write("Base/Words.Dat", "old\r\n");
  const Lines kept = {".W2.Dat.tmp5", ".Words.Dat.tmp", ".Words.Dat.tmp12x", ".Words.Dat.tmp77",
                      "Words.Dat.tmp4"};
  for (const auto& name : kept) write("Base" / fs::path(name), "kept");
  for (const char* name : {".Words.Dat.tmp123", ".Words.Dat.tmp9"}) write("Base" / fs::path(name), "stale");
  // Another open of the file is locked out as another process is.
  const int inProgress = ::open((root_ / "Base/.Words.Dat.tmp77").c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(inProgress, 0);
  ASSERT_EQ(::flock(inProgress, LOCK_EX), 0);

  LineBuffer buffer;
  buffer.assign({"new"});
  buffer.save(working(), "Base\\Words.Dat");
  ::close(inProgress);

  Lines entries = folderEntries("Base");
  std::sort(entries.begin(), entries.end());
  Lines expected = kept;
  expected.push_back("Words.Dat");
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(entries, expected);
  EXPECT_EQ(read("Base/Words.Dat"), writeRtf({"new"}));
}

TEST_F(LineBufferFile, FailuresNameTheFileAsFoundAndWhy) {
  LineBuffer buffer;
  buffer.append("kept");
  EXPECT_THROW_MESSAGE(buffer.load(working(), "Base\\Missing.Dat"), Failure,
                       cp("Не удаётся открыть файл Base/Missing.Dat: нет такого файла или папки"));
  EXPECT_THROW_MESSAGE(buffer.load(working(), "Base"), Failure,
                       cp("Не удаётся открыть файл Base: это папка"));
  EXPECT_THROW_MESSAGE(buffer.loadPlain(working(), "Nowhere\\x.dat"), Failure,
                       cp("Не удаётся открыть файл Nowhere/x.dat: нет такого файла или папки"));
  EXPECT_EQ(linesOf(buffer), Lines{"kept"});

  // Only a regular file is replaced.
  ASSERT_EQ(::mkfifo((root_ / "Base/Pipe.Dat").c_str(), 0666), 0);
  fs::create_directory(root_ / "Base/Folder.Dat");
  EXPECT_THROW_MESSAGE(buffer.save(working(), "Base\\Pipe.Dat"), Failure,
                       cp("Не удаётся создать файл Base/Pipe.Dat"));
  EXPECT_THROW_MESSAGE(buffer.save(working(), "Base\\Folder.Dat"), Failure,
                       cp("Не удаётся создать файл Base/Folder.Dat: это папка"));
  EXPECT_TRUE(fs::is_fifo(root_ / "Base/Pipe.Dat"));
  EXPECT_TRUE(fs::is_directory(root_ / "Base/Folder.Dat"));

  // A regular file where the folder should be stops the save even for root.
  write("Blocked", "");
  EXPECT_THROW_MESSAGE(buffer.save(working(), "Blocked\\Words.Dat"), Failure,
                       cp("Не удаётся создать файл Blocked/Words.Dat: часть пути — не папка"));
  EXPECT_THROW_MESSAGE(buffer.save(working(), "Missing\\Words.Dat"), Failure,
                       cp("Не удаётся создать файл Missing/Words.Dat: нет такого файла или папки"));
}

TEST_F(LineBufferFile, FailedWriteLeavesTheOldFileWhole) {
  const std::string old = writeRtf({"old"});
  write("Base/Words.Dat", old);
  LineBuffer buffer;
  buffer.assign(Lines(1000, std::string(100, 'x')));

  // The file-size limit makes the write fail part way, as a full disk
  // would; a child process keeps the limit away from the other tests.
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{4096, 4096};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    try {
      buffer.save(working(), "Base\\Words.Dat");
    } catch (const Failure& failure) {
      ::_exit(failure.message() == cp("Не удаётся создать файл Base/Words.Dat: файл слишком велик") ? 0 : 1);
    }
    ::_exit(1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(read("Base/Words.Dat"), old);
  EXPECT_EQ(folderEntries("Base"), Lines{"Words.Dat"});
}

// A save the programs could not read back would lose the whole file at the
// next start: it is refused before a byte is written. The bytes are pages
// that are never touched, so the test costs no memory.
TEST_F(LineBufferFile, SavePastTheLargestReadableSizeIsRefused) {
  write("Base/Words.Dat", "old");
  const std::size_t size = kLargestReadableFile + 1;
  void* pages = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
  ASSERT_NE(pages, MAP_FAILED);
  std::error_code reason;
  EXPECT_FALSE(replaceFile(root_ / "Base/Words.Dat", {static_cast<const char*>(pages), size}, &reason));
  ::munmap(pages, size);
  EXPECT_EQ(reason, std::errc::file_too_large);
  EXPECT_EQ(test::Cp1251(cannotCreateFile("Base/Words.Dat", reason).message()),
            test::Cp1251(cp("Не удаётся создать файл Base/Words.Dat: файл слишком велик")));
  EXPECT_EQ(read("Base/Words.Dat"), "old");
  EXPECT_EQ(folderEntries("Base"), Lines{"Words.Dat"});
}

// The rename needs only the folder's permission; the file's own decides.
// As root, which may write any file with a write bit, the other user's case
// runs in a child that has become nobody.
TEST_F(LineBufferFile, FileTheUserMayNotWriteIsKept) {
  constexpr uid_t kNobody = 65534;
  const bool root = ::geteuid() == 0;
  const struct Case {
    const char* name;
    mode_t mode;
    bool asNobody;
    bool saved;
  } cases[] = {
      {"no write bit, whoever saves", 0444, false, false},
      {"no write bit, read-only for its owner alone", 0044, false, false},
      {"another user's file in a folder open to all", 0644, true, false},
      {"the user's own file", 0644, false, true},
  };
  fs::permissions(root_, fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
  fs::permissions(root_ / "Base", fs::perms::all);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.asNobody && !root) continue;
    write("Base/Words.Dat", "old");
    fs::permissions(root_ / "Base/Words.Dat", static_cast<fs::perms>(c.mode));
    LineBuffer buffer;
    buffer.append("new");
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      if (c.asNobody && (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)) ::_exit(2);
      try {
        buffer.save(working(), "Base\\Words.Dat");
      } catch (const Failure& failure) {
        ::_exit(failure.message() == cp("Не удаётся создать файл Base/Words.Dat: нет доступа") ? 1 : 3);
      }
      ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), c.saved ? 0 : 1)
        << "0 saved, 1 refused with its reason, 3 another message";
    EXPECT_EQ(read("Base/Words.Dat"), c.saved ? writeRtf({"new"}) : "old");
    EXPECT_EQ(fs::status(root_ / "Base/Words.Dat").permissions(), static_cast<fs::perms>(c.mode));
    EXPECT_EQ(folderEntries("Base"), Lines{"Words.Dat"});
  }
}

TEST_F(LineBufferFile, ReadWholeFileRefusesFoldersAndMissingFiles) {
  EXPECT_FALSE(readWholeFile(root_ / "Base").has_value());
  EXPECT_FALSE(readWholeFile(root_ / "none").has_value());
  write("Base/Big.Dat", std::string(100000, 'z'));
  EXPECT_EQ(readWholeFile(root_ / "Base/Big.Dat"), std::string(100000, 'z'));

  std::string room;
  EXPECT_FALSE(readWholeFileInto(root_ / "Base", room).has_value());
  EXPECT_FALSE(readWholeFileInto(root_ / "none", room).has_value());
}

// The room keeps whatever it held before; only the view names the file.
TEST_F(LineBufferFile, ReadWholeFileIntoAReusedRoomGivesExactlyTheFile) {
  std::string room;
  for (const std::size_t size : {100000, 3, 0, 250000, 5000}) {
    SCOPED_TRACE(size);
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>('a' + i % 26);
    write("Base/Room.Dat", bytes);
    const auto read = readWholeFileInto(root_ / "Base/Room.Dat", room);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(*read, bytes);
    EXPECT_GE(read->data(), room.data());
    EXPECT_LE(read->data() + read->size(), room.data() + room.size());
  }
}

}  // namespace
}  // namespace lormika
