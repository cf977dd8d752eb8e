#include "chat/phrase_matching.h"

#include <cstring>

#include "base/cp1251.h"

namespace lormika::chat {

std::string normalisePhrase(std::string phrase) {
  if (!phrase.empty() && isLowerRussian(phrase.front())) phrase.front() = upper1251(phrase.front());
  const char last = phrase.empty() ? '\0' : phrase.back();
  if (last == ',') {
    phrase.back() = '.';
  } else if (last != '.' && last != '!' && last != '?') {
    phrase += '.';
  }
  return phrase;
}

UpperPhrase::UpperPhrase(std::string_view phrase) : text_(upper1251(phrase)) {}

int matchEnd(const UpperPhrase& phrase, std::string_view pattern, int start) {
  const std::string_view text = phrase.text();
  const std::size_t k = pattern.size();
  if (k == 0 || static_cast<std::size_t>(start) > text.size()) return 0;
  const char* const begin = text.data();
  const char* const end = begin + text.size();
  const char* p = begin + (start - 1);
  // Equivalent to comparing one character at a time: while nothing is
  // matched, characters that differ from the pattern's first one only reset
  // a count that is already 0, so the next candidate start is found with
  // memchr; one that cannot leave room for the whole pattern cannot match.
  while (static_cast<std::size_t>(end - p) >= k) {
    const auto* first = static_cast<const char*>(std::memchr(p, pattern[0], static_cast<std::size_t>(end - p) - k + 1));
    if (first == nullptr) return 0;
    std::size_t matched = 1;
    while (matched < k && first[matched] == pattern[matched]) ++matched;
    if (matched == k) return static_cast<int>(first - begin + k);
    // The mismatching character is consumed by the reset.
    p = first + matched + 1;
  }
  return 0;
}

bool wordsOccurInOrder(const UpperPhrase& phrase, std::string_view key) {
  int position = 1;
  for (;;) {
    const std::size_t space = key.find(' ');
    const int end = matchEnd(phrase, key.substr(0, space), position);
    if (end == 0) return false;
    if (space == std::string_view::npos) return true;
    position = end + 1;
    key.remove_prefix(space + 1);
  }
}

bool anyWordOccurs(const UpperPhrase& phrase, const LineBuffer& words) {
  for (int i = 1; i < words.count(); ++i) {
    if (occurs(phrase, words.line(i))) return true;
  }
  return false;
}

}  // namespace lormika::chat
