#include "tests/support/text.h"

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
  return utf(std::vector<std::string>(cp1251Lines.begin(), cp1251Lines.end()));
}

}  // namespace lormika::test
