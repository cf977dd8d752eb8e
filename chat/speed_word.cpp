#include "chat/speed_word.h"

#include <array>

#include "base/cp1251.h"

namespace lormika::chat {

namespace {

// The case mapping as a table, so that the scan over a large dictionary
// folds each character with one load instead of a call.
using CaseTable = std::array<unsigned char, 256>;

CaseTable buildUpperTable() {
  CaseTable table{};
  for (int c = 0; c < 256; ++c)
    table[static_cast<size_t>(c)] = static_cast<unsigned char>(upper1251(static_cast<char>(c)));
  return table;
}

}  // namespace

bool isWordDelimiter(char c) { return c == ' ' || c == ',' || c == '.' || c == '!' || c == '?'; }

std::string_view typedWord(std::string_view text) {
  size_t start = text.size();
  while (start > 0 && !isWordDelimiter(text[start - 1])) --start;
  return text.substr(start);
}

int findCompletion(const std::vector<std::string_view>& entries, int from, std::string_view word) {
  static const CaseTable upper = buildUpperTable();
  const std::string key = upper1251(word);
  const size_t length = key.size();
  const auto* keyBytes = reinterpret_cast<const unsigned char*>(key.data());
  for (size_t i = static_cast<size_t>(from); i < entries.size(); ++i) {
    const std::string_view entry = entries[i];
    if (entry.size() < length) continue;
    const auto* entryBytes = reinterpret_cast<const unsigned char*>(entry.data());
    size_t k = 0;
    while (k < length && upper[entryBytes[k]] == keyBytes[k]) ++k;
    if (k == length) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace lormika::chat
