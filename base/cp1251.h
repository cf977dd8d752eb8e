#pragma once
// Windows-1251 text, the program's internal encoding: one byte per character,
// so positions and lengths are byte counts. Conversion to and from UTF-8
// happens only at the edges (the Qt layer, fixtures, the command-line tool).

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
// character unchanged. Lower case is its inverse.
char upper1251(char c);
char lower1251(char c);
std::string upper1251(std::string_view text);
std::string lower1251(std::string_view text);

// True for а–я and ё.
bool isLowerRussian(char c);

}  // namespace lormika
