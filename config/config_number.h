#pragma once
// The number syntax of colour and size values: leading blanks skipped, then
// an optional "+" or "-" and decimal digits, or hexadecimal digits after "$",
// "x", "X", "0x" or "0X". The number must end the value. Decimal numbers must
// fit a signed 32-bit integer; hexadecimal ones are 32-bit patterns (so
// "$FFFFFFFF" is -1).

#include <cstdint>
#include <string_view>

namespace lormika::config {

// Throws notAValidInteger(value) for any other text.
std::int32_t parseNumber(std::string_view value);

}  // namespace lormika::config
