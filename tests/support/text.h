#pragma once
// Short conversions for tests: model strings are Windows-1251, test
// literals UTF-8.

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

}  // namespace lormika::test
