#pragma once
// Windows-1251 text, the program's internal encoding: one byte per character,
// so positions and lengths are byte counts. Conversion to and from UTF-8
// happens only at the edges (the Qt layer, fixtures, the command-line tool).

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

// As above for texts known to be representable (source literals).
// Throws std::invalid_argument naming the text otherwise.
std::string utf8ToCp1251(std::string_view utf8);

// The character of a UTF-8 text that starts at `pos`, moving `pos` past
// it; nothing, with `pos` left where it was, when the bytes there are no
// well-formed sequence (truncated, overlong, a surrogate, beyond U+10FFFF).
// REQUIRES: pos < utf8.size().
std::optional<char32_t> decodeUtf8(std::string_view utf8, std::size_t& pos);

// The Windows-1251 form of one Unicode character, if it has one.
std::optional<char> cp1251FromCodePoint(char32_t c);
char32_t codePointFromCp1251(char c);

// Upper case of the Russian locale: а–я to А–Я, ё to Ё, a–z to A–Z; every other
// character unchanged. Lower case is its inverse. One table load each, for
// scans that fold every character of a large text.
constexpr char upper1251(char c);
constexpr char lower1251(char c);
std::string upper1251(std::string_view text);
std::string lower1251(std::string_view text);

// True for а–я and ё.
bool isLowerRussian(char c);

namespace cp1251_tables {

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

constexpr char upper1251(char c) { return cp1251_tables::kCase.upper[static_cast<unsigned char>(c)]; }
constexpr char lower1251(char c) { return cp1251_tables::kCase.lower[static_cast<unsigned char>(c)]; }

}  // namespace lormika
