/*
 * Checks how paths as the program writes them, in Windows-1251 with backslashes and any letter
 * case, become real paths, and how those are spelled in messages. The fixture builds a small tree
 * on disk, and the tests compare results with the spelling found there. Base/Пары holds both a.dat
 * and A.dat, so the tests need a file system that tells case apart.
 */
#include "base/working_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "base/cp1251.h"
#include "tests/support/temporary_folder.h"
#include "tests/support/text.h"

namespace lormika {
namespace {

namespace fs = std::filesystem;
using test::cp;

class WorkingFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // "日本.dat" has no Windows-1251 spelling: every listing of Base meets it.
    for (const char* file : {"Base/Words.Dat", "Base/Ответы.txt", "Base/Пары/a.dat", "Base/Пары/A.dat",
                             "Base/日本.dat", "Sound/KeyBoard.wav"}) {
      // The stream does not create folders, so they have to exist before the file is opened.
      fs::create_directories((root_ / file).parent_path());
      std::ofstream(root_ / file) << file;
    }
  }

  const test::TemporaryFolder folder_;
  // Refers into folder_, so it must stay declared after it: members are initialised in order of
  // declaration.
  const fs::path& root_ = folder_.path();
};

TEST_F(WorkingFolderTest, FindsNamesRegardlessOfCase) {
  // Components are matched one by one: those found take the spelling on disk, the rest keep the
  // one given, as in "Base\\Neu\\X.dat".
  static const struct Case {
    const char* name;
    const char* programPath;  // UTF-8 here, Windows-1251 when resolved
    const char* onDisk;
  } cases[] = {
      {"exact spelling", "Base\\Words.Dat", "Base/Words.Dat"},
      {"other case", "base\\WORDS.dat", "Base/Words.Dat"},
      {"forward slashes", "BASE/words.DAT", "Base/Words.Dat"},
      {"Cyrillic name in other case", "Base\\ОТВЕТЫ.TXT", "Base/Ответы.txt"},
      {"Cyrillic folder in other case", "base\\пары\\a.dat", "Base/Пары/a.dat"},
      {"exact match preferred", "Base\\Пары\\A.dat", "Base/Пары/A.dat"},
      {"empty components and dots", "\\.\\Base\\\\.\\words.dat\\", "Base/Words.Dat"},
      {"folder itself", "sound", "Sound"},
      {"new file keeps the name given", "Base\\New.Dat", "Base/New.Dat"},
      {"new folder keeps the names given", "Base\\Neu\\X.dat", "Base/Neu/X.dat"},
      {"new Cyrillic name", "Base\\Новый.Dat", "Base/Новый.Dat"},
      {"empty path", "", ""},
  };
  const WorkingFolder folder(root_);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Joining an empty name would add a trailing separator, and the path would no longer equal
    // root_.
    const fs::path expected = std::string(c.onDisk).empty() ? root_ : root_ / c.onDisk;
    EXPECT_EQ(folder.resolve(cp(c.programPath)), expected);
  }
}

TEST_F(WorkingFolderTest, AbsolutePathResolvesFromTheRoot) {
  const WorkingFolder elsewhere(root_ / "Sound");
  // The folder is spelled "base" on purpose: absolute paths are matched without regard to case
  // too.
  const std::string absolute = utf8ToCp1251((root_ / "base").string());
  EXPECT_EQ(elsewhere.resolve(absolute + "\\words.dat"), root_ / "Base/Words.Dat");
}

// Messages name a file as the system spells it: the spelling found, with
// forward slashes, from the working folder when inside it.
TEST_F(WorkingFolderTest, ShowsAResolvedPathAsTheSystemWritesIt) {
  const WorkingFolder folder(root_);
  static const struct Case {
    const char* programPath;
    const char* shown;
  } cases[] = {
      {"base\\WORDS.dat", "Base/Words.Dat"},
      {"Base\\Пары\\Нет.dat", "Base/Пары/Нет.dat"},
      {"Missing\\x.dat", "Missing/x.dat"},
      {"/etc/hostname", "/etc/hostname"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.programPath);
    EXPECT_EQ(test::Cp1251(folder.shownPath(folder.resolve(cp(c.programPath)))), test::Cp1251(cp(c.shown)));
  }
  // Two characters that Windows-1251 lacks give two question marks.
  EXPECT_EQ(folder.shownPath(root_ / "Base/日本.dat"), "Base/??.dat");
}

}  // namespace
}  // namespace lormika
