/*
 * Checks the conversion between UTF-8 and code page 1251 in both directions, the case mapping of
 * its letters, and the literal suffix that converts at compile time. Loops over all 256 byte
 * values cover the whole code page, and tables add chosen characters and malformed input.
 * Comparisons that may hold Russian text wrap both sides in a test type.
 */
#include "base/cp1251.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "base/cp1251_literal.h"
#include "tests/support/text.h"

namespace lormika {
namespace {

using test::Cp1251;

// The cast matters for values from 128 up, which a signed char holds as negative numbers.
std::string byteString(int b) { return std::string(1, static_cast<char>(b)); }

TEST(Cp1251, EveryByteRoundTripsThroughUtf8) {
  std::string all;
  for (int b = 0; b < 256; ++b) {
    SCOPED_TRACE(b);
    const std::string utf8 = cp1251ToUtf8(byteString(b));
    // The checked conversion returns an optional, so a byte that gave invalid UTF-8 would show up
    // here as a mismatch and not as an exception.
    EXPECT_EQ(tryUtf8ToCp1251(utf8), byteString(b));
    EXPECT_EQ(cp1251FromCodePoint(codePointFromCp1251(static_cast<char>(b))), static_cast<char>(b));
    all += static_cast<char>(b);
  }
  // The joined text also checks that neighbouring characters do not disturb each other and that a
  // zero byte does not end the conversion.
  EXPECT_EQ(tryUtf8ToCp1251(cp1251ToUtf8(all)), all);
}

// The unassigned byte 0x98 maps to the code point of the same number, U+0098, which lets each byte
// survive a round trip.
TEST(Cp1251, CodePointsOfTheCodePage) {
  static const struct Case {
    const char* name;
    int byte;
    char32_t codePoint;
  } cases[] = {
      {"ASCII", 'A', U'A'},
      {"first capital", 0xC0, U'А'},
      {"last small", 0xFF, U'я'},
      {"capital yo", 0xA8, U'Ё'},
      {"small yo", 0xB8, U'ё'},
      {"numero sign", 0xB9, U'№'},
      {"euro sign", 0x88, U'€'},
      {"Serbian capital dje", 0x80, U'Ђ'},
      {"en dash", 0x96, U'–'},
      {"no-break space", 0xA0, U'\u00A0'},
      {"unassigned", 0x98, U'\u0098'},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(codePointFromCp1251(static_cast<char>(c.byte)), c.codePoint);
    EXPECT_EQ(cp1251FromCodePoint(c.codePoint), static_cast<char>(c.byte));
  }
}

// One bad or unmappable character makes the whole text fail: "café" gives nothing, not "caf".
// Overlong forms such as C0 AF for a slash are refused too, as are surrogates.
TEST(Cp1251, Utf8Input) {
  static const struct Case {
    const char* name;
    const char* utf8;
    std::optional<std::string> cp1251;
  } cases[] = {
      {"empty", "", ""},
      {"ASCII", "Hi, 1!", "Hi, 1!"},
      {"Russian word", "лошадка", "\xEB\xEE\xF8\xE0\xE4\xEA\xE0"},
      {"yo and numero", "Ёё№", "\xA8\xB8\xB9"},
      {"truncated л", "\xD0", std::nullopt},
      {"word ending in a truncated л", "лошадк\xD0", std::nullopt},
      {"л cut before its last byte, then a letter",
       "\xD0"
       "a",
       std::nullopt},
      {"invalid byte", "a\xFF", std::nullopt},
      {"stray continuation byte", "\x80", std::nullopt},
      {"overlong slash", "\xC0\xAF", std::nullopt},
      {"overlong three bytes", "\xE0\x80\xAF", std::nullopt},
      {"surrogate", "\xED\xA0\x80", std::nullopt},
      {"beyond U+10FFFF", "\xF4\x90\x80\x80", std::nullopt},
      {"Latin letter outside the code page", "café", std::nullopt},
      {"CJK character", "日", std::nullopt},
      {"character beyond the first plane", "\xF0\x9F\x98\x80", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(tryUtf8ToCp1251(c.utf8), c.cp1251);
  }
  // The unchecked form reports the same kind of input by throwing.
  EXPECT_THROW(utf8ToCp1251("日"), std::invalid_argument);
  EXPECT_EQ(utf8ToCp1251("Ёж"), "\xA8\xE6");
}

// One character from the middle of a text: the position moves past it, and
// stays where it was on bytes that are no character.
TEST(Cp1251, DecodesOneUtf8CharacterAtAPosition) {
  static const struct Case {
    const char* name;
    const char* utf8;
    std::optional<char32_t> character;
    // Bytes consumed; 0 for input that is no character, where the position has to stay put.
    std::size_t length;
  } cases[] = {
      {"ASCII", "a", U'a', 1},
      {"two bytes", "л", U'л', 2},
      {"three bytes", "€", U'€', 3},
      {"four bytes", "\xF0\x9F\x98\x80", U'\U0001F600', 4},
      {"truncated", "\xD0", std::nullopt, 0},
      {"stray continuation byte", "\x80", std::nullopt, 0},
      {"overlong", "\xC0\xAF", std::nullopt, 0},
      {"surrogate", "\xED\xA0\x80", std::nullopt, 0},
      {"beyond U+10FFFF", "\xF4\x90\x80\x80", std::nullopt, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The two letters in front make the start position 2, so a decoder that ignored it would
    // return 'x'. The "z" behind gives a truncated sequence a following byte that cannot continue
    // it: D0 then 7A is refused.
    const std::string text = std::string("xy") + c.utf8 + "z";
    std::size_t pos = 2;
    EXPECT_EQ(decodeUtf8(text, pos), c.character);
    EXPECT_EQ(pos, 2 + c.length);
  }
}

// The two alphabets are listed in the same order, so converting one whole string must give the
// other. Text already in the wanted case stays unchanged.
TEST(Cp1251, CaseMapsOnlyRussianAndLatinLetters) {
  const std::string lower = utf8ToCp1251("абвгдеёжзийклмнопрстуфхцчшщъыьэюяabcdefghijklmnopqrstuvwxyz");
  const std::string upper = utf8ToCp1251("АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯABCDEFGHIJKLMNOPQRSTUVWXYZ");
  EXPECT_EQ(upper1251(lower), upper);
  EXPECT_EQ(lower1251(upper), lower);
  EXPECT_EQ(upper1251(upper), upper);
  EXPECT_EQ(lower1251(lower), lower);

  // Ukrainian and Serbian letters, signs and digits keep their case.
  for (int b = 0; b < 256; ++b) {
    const char c = static_cast<char>(b);
    // Skips the letters compared above; what remains must come back unchanged from both functions.
    if (lower.find(c) != std::string::npos || upper.find(c) != std::string::npos) continue;
    SCOPED_TRACE(b);
    EXPECT_EQ(upper1251(c), c);
    EXPECT_EQ(lower1251(c), c);
  }
}

// The loop runs over every byte, so it also shows that capitals, Latin letters and the other
// Cyrillic letters are refused.
TEST(Cp1251, IsLowerRussianHoldsForExactlyAToYaAndYo) {
  const std::string russian = utf8ToCp1251("абвгдеёжзийклмнопрстуфхцчшщъыьэюя");
  for (int b = 0; b < 256; ++b) {
    SCOPED_TRACE(b);
    const char c = static_cast<char>(b);
    EXPECT_EQ(isLowerRussian(c), russian.find(c) != std::string::npos);
  }
}

// The code page's bytes 0x80 to 0xFF, written as the characters they hold.
constexpr std::string_view kHighHalfLiteral =
    "ЂЃ‚ѓ„…†‡€‰Љ‹ЊЌЋЏђ‘’“”•–—\u0098™љ›њќћџ"
    "\u00A0ЎўЈ¤Ґ¦§Ё©Є«¬\u00AD®Ї°±Ііґµ¶·ё№є»јЅѕї"
    "АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ"
    "абвгдежзийклмнопрстуфхцчшщъыьэюя"_cp1251;
// Each character becomes one byte, so the upper half has to come to exactly 128. A character left
// out of the literal would stop the build here.
static_assert(kHighHalfLiteral.size() == 128);
static_assert(""_cp1251.view().empty());
static_assert(" ~Hi, 1!"_cp1251.view() == " ~Hi, 1!");

TEST(Cp1251Literal, HoldsTheByteOfEveryCharacterOfTheCodePage) {
  std::string highHalf;
  // Counts in int, because a char could not reach the end value 0x100.
  for (int b = 0x80; b < 0x100; ++b) highHalf += static_cast<char>(b);
  EXPECT_EQ(Cp1251(kHighHalfLiteral), Cp1251(highHalf));
}

// The constexpr view shows that the literal's bytes outlast the expression that made them, and the
// string shows that it converts to an owned copy.
TEST(Cp1251Literal, ReadsAsAViewOrAStringAndJoinsWithText) {
  constexpr std::string_view view = "Ёлка №1 — «да»"_cp1251;
  const std::string text = "Ёлка №1 — «да»"_cp1251;
  // The literal is split after \xB9 because a hexadecimal escape takes in every hexadecimal digit
  // that follows, and the "1" would become part of it.
  EXPECT_EQ(Cp1251(view), Cp1251("\xA8\xEB\xEA\xE0 \xB9"
                                 "1 \x97 \xAB\xE4\xE0\xBB"));
  EXPECT_EQ(Cp1251(text), Cp1251(view));
  EXPECT_EQ(Cp1251("ёж "_cp1251 + std::to_string(2) + " да"_cp1251), Cp1251("\xB8\xE6 2 \xE4\xE0"));
}

}  // namespace
}  // namespace lormika
