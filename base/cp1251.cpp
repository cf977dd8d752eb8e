/*
 * Converts whole texts between UTF-8 and Windows-1251 and folds their case, one character at a
 * time through the header's table lookups. The way to Windows-1251 is one strict loop that gives
 * up at the first character it cannot convert; the throwing form wraps it and turns the empty
 * result into an exception.
 */
#include "base/cp1251.h"

#include <stdexcept>
#include <utility>

namespace lormika {
namespace {

// Three bytes are enough, as the code page's characters all lie below U+10000. U+0416 takes the
// middle branch and gives 0xD0 0x96.
void appendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

}  // namespace

std::string cp1251ToUtf8(std::string_view cp1251) {
  std::string out;
  out.reserve(cp1251.size() * 2);
  for (char c : cp1251) appendUtf8(out, codePointFromCp1251(c));
  return out;
}

std::optional<std::string> tryUtf8ToCp1251(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  std::size_t pos = 0;
  while (pos < utf8.size()) {
    const auto c = decodeUtf8(utf8, pos);
    if (!c) return std::nullopt;
    const auto b = cp1251FromCodePoint(*c);
    if (!b) return std::nullopt;
    out += *b;
  }
  return out;
}

std::string utf8ToCp1251(std::string_view utf8) {
  auto converted = tryUtf8ToCp1251(utf8);
  if (!converted) {
    throw std::invalid_argument("text not representable in Windows-1251: " + std::string(utf8));
  }
  return std::move(*converted);
}

std::string upper1251(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = upper1251(c);
  return out;
}

std::string lower1251(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = lower1251(c);
  return out;
}

bool isLowerRussian(char c) {
  // Where char is signed, 0xE0 would be negative and fail the comparison.
  const auto b = static_cast<unsigned char>(c);
  return b >= 0xE0 || b == 0xB8;
}

}  // namespace lormika
