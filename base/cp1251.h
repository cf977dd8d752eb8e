#pragma once
// Windows-1251 text, the program's internal encoding: one byte per character,
// so positions and lengths are byte counts. Conversion to and from UTF-8
// happens only at the edges (the Qt layer, fixtures, the command-line tool).

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace lormika {

// Every byte value has a UTF-8 form (0x98, unassigned in the code page, maps
// to U+0098 so that every byte round-trips).
std::string cp1251ToUtf8(std::string_view cp1251);

// The Windows-1251 form of a UTF-8 text, or nothing when the text is not
// valid UTF-8 or holds a character that the code page cannot hold.
std::optional<std::string> tryUtf8ToCp1251(std::string_view utf8);

// As above for texts known to be representable (test fixtures; a fixed
// text of the programs is a literal, cp1251_literal.h). Throws
// std::invalid_argument naming the text otherwise.
std::string utf8ToCp1251(std::string_view utf8);

// The character of a UTF-8 text that starts at `pos`, moving `pos` past
// it; nothing, with `pos` left where it was, when the bytes there are no
// well-formed sequence (truncated, overlong, a surrogate, beyond U+10FFFF).
// REQUIRES: pos < utf8.size().
constexpr std::optional<char32_t> decodeUtf8(std::string_view utf8, std::size_t& pos);

// The Windows-1251 form of one Unicode character, if it has one.
constexpr std::optional<char> cp1251FromCodePoint(char32_t c);
constexpr char32_t codePointFromCp1251(char c);

// Upper case of the Russian locale: а–я to А–Я, ё to Ё, a–z to A–Z; every other
// character unchanged. Lower case is its inverse. One table load each, for
// scans that fold every character of a large text.
constexpr char upper1251(char c);
constexpr char lower1251(char c);
std::string upper1251(std::string_view text);
std::string lower1251(std::string_view text);

// True for а–я and ё.
bool isLowerRussian(char c);

// The code page's tables, and the functions above that read them, stand
// here rather than in the .cpp: the case of a character is then one table
// load, and a literal converts while compiling (cp1251_literal.h).
namespace cp1251_tables {

// Code points of bytes 0x80..0xFF. 0x98 is unassigned in the code page and
// stands for U+0098, so that every byte has a UTF-8 form and comes back.
inline constexpr std::array<char16_t, 128> kHighHalf = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, 0x20AC, 0x2030, 0x0409, 0x2039, 0x040A,
    0x040C, 0x040B, 0x040F, 0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x0098, 0x2122,
    0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, 0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6,
    0x00A7, 0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407, 0x00B0, 0x00B1, 0x0406, 0x0456,
    0x0491, 0x00B5, 0x00B6, 0x00B7, 0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457, 0x0410,
    0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417, 0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D,
    0x041E, 0x041F, 0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427, 0x0428, 0x0429, 0x042A,
    0x042B, 0x042C, 0x042D, 0x042E, 0x042F, 0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437,
    0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F, 0x0440, 0x0441, 0x0442, 0x0443, 0x0444,
    0x0445, 0x0446, 0x0447, 0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F,
};

struct CodePointByte {
  char16_t codePoint;
  unsigned char byte;
};

// The high half sorted by code point, for the way back.
inline constexpr std::array<CodePointByte, 128> kHighHalfByCodePoint = [] {
  std::array<CodePointByte, 128> sorted{};
  for (int i = 0; i < 128; ++i) {
    sorted[i] = {kHighHalf[i], static_cast<unsigned char>(0x80 + i)};
  }
  std::sort(sorted.begin(), sorted.end(),
            [](const CodePointByte& a, const CodePointByte& b) { return a.codePoint < b.codePoint; });
  return sorted;
}();

struct CaseTables {
  std::array<char, 256> upper;
  std::array<char, 256> lower;
};

inline constexpr CaseTables kCase = [] {
  CaseTables t{};
  for (int b = 0; b < 256; ++b) t.upper[b] = t.lower[b] = static_cast<char>(b);
  auto pair = [&t](int lowerByte, int upperByte) {
    t.upper[lowerByte] = static_cast<char>(upperByte);
    t.lower[upperByte] = static_cast<char>(lowerByte);
  };
  for (int b = 'a'; b <= 'z'; ++b) pair(b, b - 'a' + 'A');
  for (int b = 0xE0; b <= 0xFF; ++b) pair(b, b - 0x20);  // а–я, А–Я
  pair(0xB8, 0xA8);                                      // ё, Ё
  return t;
}();

}  // namespace cp1251_tables

constexpr std::optional<char32_t> decodeUtf8(std::string_view utf8, std::size_t& pos) {
  const auto lead = static_cast<unsigned char>(utf8[pos]);
  if (lead < 0x80) {
    ++pos;
    return lead;
  }
  int length;
  char32_t c;
  char32_t minimum;
  if ((lead & 0xE0) == 0xC0) {
    length = 2, c = lead & 0x1F, minimum = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3, c = lead & 0x0F, minimum = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4, c = lead & 0x07, minimum = 0x10000;
  } else {
    return std::nullopt;
  }
  if (utf8.size() - pos < static_cast<std::size_t>(length)) return std::nullopt;
  for (int i = 1; i < length; ++i) {
    const auto next = static_cast<unsigned char>(utf8[pos + i]);
    if ((next & 0xC0) != 0x80) return std::nullopt;
    c = (c << 6) | (next & 0x3F);
  }
  if (c < minimum || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return std::nullopt;
  pos += length;
  return c;
}

constexpr char32_t codePointFromCp1251(char c) {
  const auto b = static_cast<unsigned char>(c);
  return b < 0x80 ? b : cp1251_tables::kHighHalf[b - 0x80];
}

constexpr std::optional<char> cp1251FromCodePoint(char32_t c) {
  if (c < 0x80) return static_cast<char>(c);
  if (c >= 0x0410 && c <= 0x044F) return static_cast<char>(c - 0x0410 + 0xC0);
  const auto it = std::lower_bound(
      cp1251_tables::kHighHalfByCodePoint.begin(), cp1251_tables::kHighHalfByCodePoint.end(), c,
      [](const cp1251_tables::CodePointByte& entry, char32_t value) { return entry.codePoint < value; });
  if (it == cp1251_tables::kHighHalfByCodePoint.end() || it->codePoint != c) return std::nullopt;
  return static_cast<char>(it->byte);
}

constexpr char upper1251(char c) { return cp1251_tables::kCase.upper[static_cast<unsigned char>(c)]; }
constexpr char lower1251(char c) { return cp1251_tables::kCase.lower[static_cast<unsigned char>(c)]; }

}  // namespace lormika
