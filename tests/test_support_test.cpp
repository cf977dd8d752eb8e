/*
 * Tests the test helpers themselves: the temporary folder, EXPECT_THROW_MESSAGE and the Cp1251
 * printer. Assertions that are meant to fail run inside EXPECT_NONFATAL_FAILURE, which passes when
 * its statement gives exactly one non-fatal failure whose text holds the given part.
 */
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/failure.h"
#include "tests/support/temporary_folder.h"
#include "tests/support/text.h"
#include "tests/support/throws_message.h"

namespace lormika::test {
namespace {

namespace fs = std::filesystem;

TEST(TemporaryFolder, IsNewAndEmptyAndGoesWithAllItHolds) {
  fs::path gone;
  {
    // The inner scope ends both folders' lives before the last check, so the path has to be copied
    // out to `gone`.
    const TemporaryFolder folder;
    const TemporaryFolder other;
    EXPECT_NE(folder.path(), other.path());
    EXPECT_TRUE(fs::is_directory(folder.path()));
    EXPECT_TRUE(fs::is_empty(folder.path()));
    fs::create_directories(folder.path() / "Base" / "Пары");
    // The unnamed stream closes at the end of the statement, so the file is complete and no longer
    // open when the folder is removed.
    std::ofstream(folder.path() / "Base" / "Words.Dat") << "ПРИВЕТ^Привет!;";
    gone = folder.path();
  }
  EXPECT_FALSE(fs::exists(gone));
}

// The matching throw comes first, to show that the macro can succeed; each row then breaks one
// condition. "A.Dat2" shows that the whole message is compared and not just its beginning, and the
// logic_error reaches the handler for other standard exceptions.
TEST(ThrowMessage, HoldsOnlyForTheExceptionAndMessageGiven) {
  EXPECT_THROW_MESSAGE(throw Failure("Cannot open file A.Dat"), Failure, "Cannot open file A.Dat");

  static const struct Case {
    const char* name;
    // A plain function pointer is enough, since the lambdas in the table capture nothing.
    void (*statement)();
    const char* failure;  // part of what the failed assertion says
  } cases[] = {
      {"nothing thrown", [] {}, "throws nothing"},
      {"another message", [] { throw Failure("Cannot open file B.Dat"); }, "\"Cannot open file B.Dat\""},
      {"a message that only begins alike", [] { throw Failure("Cannot open file A.Dat2"); }, "A.Dat2"},
      {"another exception", [] { throw std::logic_error("no"); }, "throws another exception, \"no\""},
      {"not an exception", [] { throw 1; }, "not an exception"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_NONFATAL_FAILURE(EXPECT_THROW_MESSAGE(c.statement(), Failure, "Cannot open file A.Dat"),
                            c.failure);
  }
}

// The two names differ by one letter, and the expected part is UTF-8 although both messages are
// Windows-1251, so the test passes only if the failure text was converted.
TEST(ThrowMessage, ShowsMessagesAsWindows1251Text) {
  EXPECT_NONFATAL_FAILURE(EXPECT_THROW_MESSAGE(throw Failure(cp("Cannot open file Ответы.txt")), Failure,
                                               cp("Cannot open file Ответ.txt")),
                          "\"Cannot open file Ответы.txt\"");
}

TEST(Cp1251, EqualOnlyWhenTheBytesAre) {
  EXPECT_EQ(Cp1251(cp("Ёж")), Cp1251(cp("Ёж")));
  EXPECT_NE(Cp1251(cp("Ёж")), Cp1251(cp("ёж")));
  // A trailing space is one more byte, so the texts differ.
  EXPECT_NE(Cp1251(cp("Ёж")), Cp1251(cp("Ёж ")));
}

TEST(Cp1251, PrintsTheTextWithEscapesForWhatCannotShow) {
  static const struct Case {
    // A std::string, because the row of control characters holds a zero byte, at which a C string
    // would end.
    std::string bytes;
    const char* printed;
  } cases[] = {
      {cp("Привет, ёжик!"), "\"Привет, ёжик!\""},
      {cp("«Да» — \"нет\" \\ №5"), "\"«Да» — \\\"нет\\\" \\\\ №5\""},
      {cp("строка\r\nвторая\tтаб"), "\"строка\\r\\nвторая\\tтаб\""},
      {std::string("\x01\x1F\x7F\x98", 4) + '\0', "\"\\x01\\x1F\\x7F\\x98\\x00\""},
      {"", "\"\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.printed);
    EXPECT_EQ(::testing::PrintToString(Cp1251(c.bytes)), c.printed);
  }
}

TEST(Cp1251, FailedComparisonShowsBothTexts) {
  // One check takes one expected part, so the same comparison is run twice, once for each side.
  EXPECT_NONFATAL_FAILURE(EXPECT_EQ(Cp1251(cp("Привет")), Cp1251(cp("Пока"))), "Which is: \"Привет\"");
  EXPECT_NONFATAL_FAILURE(EXPECT_EQ(Cp1251(cp("Привет")), Cp1251(cp("Пока"))), "Which is: \"Пока\"");
  // Inside a vector GoogleTest prints each element with the same PrintTo, so the quotes appear
  // within the braces.
  EXPECT_NONFATAL_FAILURE(EXPECT_EQ(std::vector{Cp1251(cp("да"))}, std::vector{Cp1251(cp("нет"))}),
                          "{ \"нет\" }");
}

}  // namespace
}  // namespace lormika::test
