/*
 * Converts between the tests' UTF-8 and the program's Windows-1251, and prints Cp1251 values for
 * GoogleTest.
 */
#include "tests/support/text.h"

#include <ostream>

#include "base/cp1251.h"

namespace lormika::test {

std::string cp(std::string_view utf8) { return utf8ToCp1251(utf8); }

std::string utf(std::string_view cp1251) { return cp1251ToUtf8(cp1251); }

std::vector<std::string> utf(const std::vector<std::string>& cp1251Lines) {
  std::vector<std::string> lines;
  lines.reserve(cp1251Lines.size());
  for (const auto& line : cp1251Lines) lines.push_back(utf(line));
  return lines;
}

std::vector<std::string> utf(const std::vector<std::string_view>& cp1251Lines) {
  // Copies the views into strings to reach the overload above.
  return utf(std::vector<std::string>(cp1251Lines.begin(), cp1251Lines.end()));
}

void PrintTo(const Cp1251& text, std::ostream* out) {
  *out << '"';
  // Each byte can be converted alone because Windows-1251 uses one byte per character.
  for (const char c : text.bytes_) {
    // char may be signed; without the cast, bytes from 0x80 up could be negative, pass the "<
    // 0x20" test and index kDigits wrongly. Byte 0x1F gives digits 1 and F.
    const auto byte = static_cast<unsigned char>(c);
    switch (c) {
      case '"':
      case '\\':
        *out << '\\' << c;
        break;
      case '\r':
        *out << "\\r";
        break;
      case '\n':
        *out << "\\n";
        break;
      case '\t':
        *out << "\\t";
        break;
      default:
        if (byte < 0x20 || byte == 0x7F || byte == 0x98) {
          constexpr char kDigits[] = "0123456789ABCDEF";
          *out << "\\x" << kDigits[byte >> 4] << kDigits[byte & 0xF];
        } else {
          *out << cp1251ToUtf8(std::string_view(&c, 1));
        }
    }
  }
  *out << '"';
}

}  // namespace lormika::test
