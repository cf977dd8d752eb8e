#pragma once
// Windows-1251 texts written in the source as UTF-8 literals and converted
// while compiling: "Сказать"_cp1251 holds the code page's bytes in static
// storage, and reads as a std::string_view or, where one is wanted, a
// std::string. A literal that is not valid UTF-8, or that holds a
// character the code page cannot hold, stops the build at that literal,
// the compiler naming utf8NotInWindows1251 in its message.

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "base/cp1251.h"

namespace lormika {

// A converted literal. Its bytes live as long as the program.
class Cp1251Literal {
 public:
  constexpr explicit Cp1251Literal(std::string_view bytes) : bytes_(bytes) {}

  constexpr std::string_view view() const { return bytes_; }
  constexpr operator std::string_view() const { return bytes_; }
  operator std::string() const { return std::string(bytes_); }

  // Joined with text made at run time, as a std::string would be.
  friend std::string operator+(Cp1251Literal literal, std::string_view text) {
    std::string joined(literal.bytes_);
    joined += text;
    return joined;
  }
  friend std::string operator+(std::string text, Cp1251Literal literal) { return text += literal.bytes_; }

 private:
  std::string_view bytes_;
};

namespace cp1251_literal {

// The literal's UTF-8 bytes as a template argument, its final NUL dropped.
template <std::size_t N>
struct Utf8 {
  consteval Utf8(const char (&text)[N]) { std::copy_n(text, N, bytes); }
  constexpr std::string_view view() const { return {bytes, N - 1}; }
  char bytes[N];
};

// Never defined, and not constexpr: a conversion that reaches it is no
// constant, so the build stops and the message names it.
void utf8NotInWindows1251();

// The Windows-1251 form of `utf8`, written to `out` when it is given; the
// number of its bytes.
constexpr std::size_t convert(std::string_view utf8, char* out) {
  std::size_t size = 0;
  for (std::size_t pos = 0; pos < utf8.size(); ++size) {
    const auto character = decodeUtf8(utf8, pos);
    const auto byte = character ? cp1251FromCodePoint(*character) : std::nullopt;
    if (!byte) utf8NotInWindows1251();
    if (out != nullptr) out[size] = *byte;
  }
  return size;
}

template <Utf8 utf8>
inline constexpr auto kBytes = [] {
  std::array<char, convert(utf8.view(), nullptr)> bytes{};
  convert(utf8.view(), bytes.data());
  return bytes;
}();

}  // namespace cp1251_literal

template <cp1251_literal::Utf8 utf8>
consteval Cp1251Literal operator""_cp1251() {
  const auto& bytes = cp1251_literal::kBytes<utf8>;
  return Cp1251Literal({bytes.data(), bytes.size()});
}

}  // namespace lormika
