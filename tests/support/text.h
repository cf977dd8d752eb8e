#pragma once
// Short conversions for tests: model strings are Windows-1251, test
// literals UTF-8; and Windows-1251 text that failed assertions show as such.

#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace lormika::test {

// UTF-8 literal to Windows-1251.
std::string cp(std::string_view utf8);
// Windows-1251 to UTF-8, for readable comparisons and failure output.
std::string utf(std::string_view cp1251);
std::vector<std::string> utf(const std::vector<std::string>& cp1251Lines);
std::vector<std::string> utf(const std::vector<std::string_view>& cp1251Lines);

// Windows-1251 bytes in an assertion: equal when the bytes are, and shown
// as the text they spell, so that a failed comparison reads as Russian:
//   EXPECT_EQ(Cp1251(buffer.line(0)), Cp1251(cp("Ёж")));
// fails with
//   Cp1251(buffer.line(0))
//     Which is: "Еж"
class Cp1251 {
 public:
  explicit Cp1251(std::string_view bytes) : bytes_(bytes) {}
  bool operator==(const Cp1251&) const = default;

 private:
  friend void PrintTo(const Cp1251& text, std::ostream* out);
  std::string bytes_;
};

// GoogleTest's printer for Cp1251: the text as UTF-8 in quotes, with
// quotes, backslashes, control characters and the unassigned byte 0x98 as
// escapes.
void PrintTo(const Cp1251& text, std::ostream* out);

}  // namespace lormika::test
