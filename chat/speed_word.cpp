/*
 * Cuts the unfinished word off the end of a line and searches a list, front to back, for an entry
 * that begins with it.
 */
#include "chat/speed_word.h"

#include "base/cp1251.h"

namespace lormika::chat {

bool isWordDelimiter(char c) { return c == ' ' || c == ',' || c == '.' || c == '!' || c == '?'; }

std::string_view typedWord(std::string_view text) {
  // For "yes, no" the scan stops at 5, just after the space, and gives "no".
  size_t start = text.size();
  while (start > 0 && !isWordDelimiter(text[start - 1])) --start;
  return text.substr(start);
}

int findCompletion(const std::vector<std::string_view>& entries, int from, std::string_view word) {
  const std::string key = upper1251(word);
  const size_t length = key.size();
  for (size_t i = static_cast<size_t>(from); i < entries.size(); ++i) {
    const std::string_view entry = entries[i];
    if (entry.size() < length) continue;
    size_t k = 0;
    while (k < length && upper1251(entry[k]) == key[k]) ++k;
    if (k == length) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace lormika::chat
