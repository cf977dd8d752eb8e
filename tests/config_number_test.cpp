/*
 * Checks which texts parseNumber accepts as a 32-bit integer and that its failure message quotes a
 * refused text unchanged.
 */
#include "config/config_number.h"

#include <gtest/gtest.h>

#include <string>

#include "base/failure.h"
#include "tests/support/text.h"
#include "tests/support/throws_message.h"

namespace lormika::config {
namespace {

// Blanks, tabs and line feeds may come before the number, and "$", "x" or "0x" marks hexadecimal
// in either case. Eight hexadecimal digits fill all 32 bits, so $FFFFFFFF gives -1, while leading
// zeros do not count towards the size.
TEST(ParseNumber, AcceptsDecimalAndHexadecimalForms) {
  static const struct Case {
    const char* value;
    // The lowest value is written as -2147483647 - 1 because 2147483648 alone does not fit an int.
    std::int32_t expected;
  } cases[] = {
      {"255", 255},
      {" 255", 255},
      {"\t 255", 255},
      {"\n255", 255},
      {"+255", 255},
      {"-1", -1},
      {"0", 0},
      {"-0", 0},
      {"007", 7},
      {"$FF", 255},
      {"xff", 255},
      {"X1f", 31},
      {"0XfF", 255},
      {"0x10", 16},
      {" $FF", 255},
      {"2147483647", 2147483647},
      {"-2147483648", -2147483647 - 1},
      {"$7FFFFFFF", 2147483647},
      {"$FFFFFFFF", -1},
      {"$000000000FF", 255},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(parseNumber(c.value), c.expected);
  }
}

TEST(ParseNumber, RefusesAnythingElseNamingTheValueAsGiven) {
  static const char* const cases[] = {
      // Nothing to read, or a prefix or sign with no digits after it.
      "",
      " ",
      "$",
      "0x",
      "x",
      "+",
      "-",
      // Anything after the number, blanks included.
      "255 ",
      "12a",
      "1 2",
      "$FG",
      "00x1",
      "1.5",
      "1e3",
      // A sign before a hexadecimal prefix.
      "-$FF",
      "+0x1",
      // Out of range.
      "2147483648",
      "-2147483649",
      "99999999999",
      "$100000000",
      "0x1FFFFFFFF",
  };
  for (const char* value : cases) {
    SCOPED_TRACE(value);
    // The value goes into the message without conversion; the cases are plain ASCII, which is the
    // same in code page 1251.
    EXPECT_THROW_MESSAGE(parseNumber(value), Failure,
                         test::cp("Значение «") + value + test::cp("» не является целым числом"));
  }
}

}  // namespace
}  // namespace lormika::config
