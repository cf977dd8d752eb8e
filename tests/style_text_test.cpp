/*
 * Checks both directions between a set of font styles and its bracketed text: styleText writes it,
 * styleFromText reads it. Two tables pin chosen cases, and the last test runs through every
 * combination of the four flags to join the directions. Underline alone is the odd one: it is
 * written as a text that reading does not accept.
 */
#include "config/style_text.h"

#include <gtest/gtest.h>

#include <optional>
#include <string_view>

namespace lormika::config {
namespace {

using ui::FontStyle;

constexpr FontStyle kRegular{};
constexpr FontStyle kBold{.bold = true};
constexpr FontStyle kItalic{.italic = true};
constexpr FontStyle kBoldItalic{.bold = true, .italic = true};
constexpr FontStyle kUnderline{.underline = true};

TEST(StyleText, EachSetThatCanBeStoredHasItsText) {
  static const struct Case {
    const char* name;
    FontStyle style;
    std::optional<std::string_view> text;
  } cases[] = {
      {"regular", kRegular, "[]"},
      {"bold", kBold, "[fsBold]"},
      {"italic", kItalic, "[fsItalic]"},
      {"underline alone", kUnderline, "[fsUnderLine]"},
      {"bold italic", kBoldItalic, "[fsBold,fsItalic]"},
      {"bold underline has no text", {.bold = true, .underline = true}, std::nullopt},
      {"strike-out has no text", {.strikeOut = true}, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(styleText(c.style), c.text);
  }
}

// Letter case is ignored, but order and spaces count: [fsItalic,fsBold] and [ fsBold ] name no
// style.
TEST(StyleText, TextsAreReadInAnyCaseAndOthersNameNoStyle) {
  static const struct Case {
    const char* text;
    std::optional<FontStyle> style;
  } cases[] = {
      {"[fsbold]", kBold},
      {"[FSITALIC]", kItalic},
      {"[fsBold,fsItalic]", kBoldItalic},
      {"[]", kRegular},
      {"[fsUnderLine]", std::nullopt},
      {"[fsItalic,fsBold]", std::nullopt},
      {"[ fsBold ]", std::nullopt},
      {"", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(styleFromText(c.text), c.style);
  }
}

TEST(StyleText, EveryWrittenTextReadsBackAsItsSetExceptUnderline) {
  // Each bit is one flag: 3 is bold italic and reads back as itself, 4 is underline and reads back
  // as nullopt, 5 is bold underline, which has no text and is skipped.
  for (int bits = 0; bits < 16; ++bits) {
    const FontStyle style{.bold = (bits & 1) != 0,
                          .italic = (bits & 2) != 0,
                          .underline = (bits & 4) != 0,
                          .strikeOut = (bits & 8) != 0};
    const auto text = styleText(style);
    if (!text) continue;
    SCOPED_TRACE(*text);
    EXPECT_EQ(styleFromText(*text), style == kUnderline ? std::nullopt : std::optional(style));
  }
}

}  // namespace
}  // namespace lormika::config
