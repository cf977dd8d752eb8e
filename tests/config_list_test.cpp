/*
 * Checks the list of lines behind Config.ini with real files in a temporary folder: how bytes are
 * split into lines, how a value is found by row or set by key, and how the list is saved. Rows
 * count from 1, while the failure messages give the row minus one. Most tests build their list
 * through loaded(), which writes the bytes and loads them back.
 */
#include "config/config_list.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "base/cp1251.h"
#include "base/failure.h"
#include "tests/support/temporary_folder.h"
#include "tests/support/text.h"
#include "tests/support/throws_message.h"

namespace lormika {
namespace {

using Lines = std::vector<std::string>;

// A fresh working folder per test, removed afterwards.
class ConfigListTest : public ::testing::Test {
 protected:
  void writeFile(const std::string& name, const std::string& bytes) const {
    // The stream is a temporary, so it is closed at the end of the statement and the bytes are in
    // the file before anything reads it.
    std::ofstream(root_ / name, std::ios::binary) << bytes;
  }
  std::string readFile(const std::string& name) const {
    std::ifstream in(root_ / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  ConfigList loaded(const std::string& bytes) const {
    writeFile("Config.ini", bytes);
    ConfigList list;
    list.load(folder_, "Config.ini");
    return list;
  }

  // The order of these three fields matters: root_ refers into temporary_, and folder_ is built
  // from root_. Destruction runs the other way, so the folder is removed last.
  const test::TemporaryFolder temporary_;
  const std::filesystem::path& root_ = temporary_.path();
  WorkingFolder folder_{root_};
};

// CR LF counts as one line end, and a lone CR or LF as one each, so "\n\n" gives one empty line. A
// line end at the close of the file starts no further line.
TEST_F(ConfigListTest, LoadSplitsAtEveryLineEndAndKeepsEmptyLines) {
  EXPECT_EQ(loaded("a=1\r\nb=2\rc=3\n\nd=4\r\n").lines(), (Lines{"a=1", "b=2", "c=3", "", "d=4"}));
  EXPECT_EQ(loaded("last line unended").lines(), (Lines{"last line unended"}));
  EXPECT_EQ(loaded("\r\n\r\n").lines(), (Lines{"", ""}));
}

TEST_F(ConfigListTest, LoadOfMissingFileFailsWithItsName) {
  ConfigList list;
  EXPECT_THROW_MESSAGE(list.load(folder_, "Config.ini"), Failure,
                       test::cp("Не удаётся открыть файл Config.ini: нет такого файла или папки"));
}

TEST_F(ConfigListTest, ValueAtRowGivesTextAfterFirstEqualsOrWholeLine) {
  const ConfigList list = loaded("Key=Value\r\nspacer without equals\r\nStyle 1=a=b\r\nEmpty=\r\n\r\n");
  EXPECT_EQ(list.valueAtRow(1), "Value");
  EXPECT_EQ(list.valueAtRow(2), "spacer without equals");
  EXPECT_EQ(list.valueAtRow(3), "a=b");
  EXPECT_EQ(list.valueAtRow(4), "");
  EXPECT_EQ(list.valueAtRow(5), "");
}

// An empty list is a special case: any row reads as empty instead of failing as in a short list.
TEST_F(ConfigListTest, ValueAtRowOfEmptyListIsEmptyOnAnyRow) {
  const ConfigList list = loaded("");
  EXPECT_EQ(list.valueAtRow(1), "");
  EXPECT_EQ(list.valueAtRow(6), "");
}

// Five lines make row 5 the last. Row 6 fails with index 5, and row 0 with index -1.
TEST_F(ConfigListTest, ValueAtRowPastEndOfShortListNamesRowMinusOne) {
  const ConfigList list = loaded("1\r\n2\r\n3\r\n4\r\nlast=5\r\n");
  EXPECT_EQ(list.valueAtRow(5), "5");
  EXPECT_THROW_MESSAGE(list.valueAtRow(6), Failure, test::cp("Индекс списка вне границ (5)"));
  EXPECT_THROW_MESSAGE(list.valueAtRow(0), Failure, test::cp("Индекс списка вне границ (-1)"));
}

// The first line with a matching key is rewritten, taking the spelling of the key from the call. A
// later duplicate stays as it was.
TEST_F(ConfigListTest, SetValueReplacesFirstKeyIgnoringCaseWithKeyAsPassed) {
  ConfigList list = loaded("Visual effect\r\nVISUAL EFFECT=Yes\r\nvisual effect=Yes\r\n");
  list.setValue("Visual Effect", "No");
  // A line without "=" has no key, even when its text is the key.
  EXPECT_EQ(list.lines(), (Lines{"Visual effect", "Visual Effect=No", "visual effect=Yes"}));
}

TEST_F(ConfigListTest, SetValueComparesRussianLettersIgnoringCase) {
  ConfigList list = loaded(utf8ToCp1251("Цвет Фона=1\r\n"));
  list.setValue(utf8ToCp1251("цвет фона"), "2");
  EXPECT_EQ(test::utf(list.lines()), (Lines{"цвет фона=2"}));
}

// The leading space makes " Size 3" a different key, so the call appends a line.
TEST_F(ConfigListTest, SetValueAppendsMissingKeyAndDoesNotTrimKeys) {
  ConfigList list = loaded("Size 2=10\r\n Size 3=12\r\n");
  list.setValue("Size 3", "14");
  EXPECT_EQ(list.lines(), (Lines{"Size 2=10", " Size 3=12", "Size 3=14"}));
}

// The empty line in the middle survives, and the last line gains the end it lacked.
TEST_F(ConfigListTest, SaveEndsEveryLineWithCrLfAndKeepsBytes) {
  ConfigList list = loaded(utf8ToCp1251("Font 1=Шрифт\n\nSize 1=10"));
  list.save(folder_, "Config.ini");
  EXPECT_EQ(test::Cp1251(readFile("Config.ini")),
            test::Cp1251(utf8ToCp1251("Font 1=Шрифт\r\n\r\nSize 1=10\r\n")));
}

TEST_F(ConfigListTest, SaveThatCannotWriteFailsWithItsName) {
  ConfigList list;
  // One line gives the save something to write.
  list.setValue("Size 3", "10");
  EXPECT_THROW_MESSAGE(list.save(folder_, "Missing\\Config.ini"), Failure,
                       test::cp("Не удаётся создать файл Missing/Config.ini: нет такого файла или папки"));
}

}  // namespace
}  // namespace lormika
