#include "config/config_number.h"

#include <cstddef>

#include "base/failure.h"

namespace lormika::config {

namespace {

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool isDecimalDigit(char c) { return c >= '0' && c <= '9'; }

// Length of the hexadecimal prefix at the start of `text`, 0 when none.
std::size_t hexPrefixLength(std::string_view text) {
  if (text.starts_with("0x") || text.starts_with("0X")) return 2;
  if (text.starts_with('$') || text.starts_with('x') || text.starts_with('X')) return 1;
  return 0;
}

}  // namespace

std::int32_t parseNumber(std::string_view value) {
  std::string_view rest = value;
  // Every control character counts as a blank, not only space and tab.
  while (!rest.empty() && static_cast<unsigned char>(rest.front()) <= ' ') rest.remove_prefix(1);

  if (const std::size_t prefix = hexPrefixLength(rest); prefix > 0) {
    rest.remove_prefix(prefix);
    if (rest.empty()) throw notAValidInteger(value);
    std::uint64_t pattern = 0;
    for (const char c : rest) {
      const int digit = hexDigit(c);
      if (digit < 0) throw notAValidInteger(value);
      pattern = pattern * 16 + static_cast<unsigned>(digit);
      // Leading zeros are free; a ninth significant digit is not.
      if (pattern > 0xFFFFFFFFu) throw notAValidInteger(value);
    }
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(pattern));
  }

  bool negative = false;
  if (!rest.empty() && (rest.front() == '+' || rest.front() == '-')) {
    negative = rest.front() == '-';
    rest.remove_prefix(1);
  }
  if (rest.empty()) throw notAValidInteger(value);
  // The magnitude may reach 2^31 only for a negative number.
  const std::int64_t limit = negative ? std::int64_t{1} << 31 : (std::int64_t{1} << 31) - 1;
  std::int64_t magnitude = 0;
  for (const char c : rest) {
    if (!isDecimalDigit(c)) throw notAValidInteger(value);
    magnitude = magnitude * 10 + (c - '0');
    if (magnitude > limit) throw notAValidInteger(value);
  }
  return static_cast<std::int32_t>(negative ? -magnitude : magnitude);
}

}  // namespace lormika::config
