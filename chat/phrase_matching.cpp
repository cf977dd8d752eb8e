#include "chat/phrase_matching.h"

#include <algorithm>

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

std::string tidiedPhrase(std::string_view phrase) {
  std::string tidied(phrase);
  for (char& c : tidied) {
    const auto code = static_cast<unsigned char>(c);
    if (code < ' ' || code == 0x7F) c = ' ';
  }
  const std::size_t first = tidied.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return tidied.substr(first, tidied.find_last_not_of(' ') - first + 1);
}

UpperPhrase::UpperPhrase(std::string_view phrase) : text_(upper1251(phrase)) {
  for (std::size_t i = 0; i < text_.size(); ++i) {
    if (isLetter(text_[i]) && (i == 0 || !isLetter(text_[i - 1]))) wordStarts_.push_back(i);
  }
}

int matchEnd(const UpperPhrase& phrase, std::string_view pattern, int start) {
  const std::string_view text = phrase.text();
  const std::size_t k = pattern.size();
  const std::size_t n = text.size();
  if (k == 0) return 0;
  std::size_t count = 0;
  // The count grows by at most one a character, so once the rest of the
  // phrase is shorter than the rest of the pattern no occurrence can end in
  // it: a key longer than the phrase costs no comparison at all.
  for (std::size_t i = static_cast<std::size_t>(start - 1); i + (k - count) <= n; ++i) {
    if (text[i] == pattern[count]) {
      if (++count == k) return static_cast<int>(i + 1);
    } else {
      count = 0;
    }
  }
  return 0;
}

namespace {

// A key word of one or two letters, which counts only as a whole word.
bool isShortWord(std::string_view word) {
  return word.size() <= 2 && std::all_of(word.begin(), word.end(), isLetter);
}

// The 0-based position just after the first occurrence, at or after 0-based
// position `from`, of `word` where it begins a word of the phrase, and
// where it ends one too when `whole`; 0 for none.
// REQUIRES: word begins with a letter.
std::size_t endOfWordOccurrence(const UpperPhrase& phrase, std::string_view word, std::size_t from,
                                bool whole) {
  const std::string_view text = phrase.text();
  for (const std::size_t start : phrase.wordStarts()) {
    if (start < from) continue;
    if (text.size() - start < word.size()) return 0;
    if (text.compare(start, word.size(), word) != 0) continue;
    const std::size_t end = start + word.size();
    if (!whole || end == text.size() || !isLetter(text[end])) return end;
  }
  return 0;
}

// As above, for any key word: one that begins with a space or a mark by the
// match scan.
std::size_t endOfKeyWord(const UpperPhrase& phrase, std::string_view word, std::size_t from, bool whole) {
  if (!word.empty() && isLetter(word.front())) return endOfWordOccurrence(phrase, word, from, whole);
  return static_cast<std::size_t>(matchEnd(phrase, word, static_cast<int>(from) + 1));
}

}  // namespace

bool keyOccurs(const UpperPhrase& phrase, std::string_view key) {
  return endOfKeyWord(phrase, key, 0, false) != 0;
}

bool wordsOccurInOrder(const UpperPhrase& phrase, std::string_view key) {
  std::size_t from = 0;
  for (;;) {
    const std::size_t space = key.find(' ');
    const std::string_view word = key.substr(0, space);
    from = endOfKeyWord(phrase, word, from, isShortWord(word));
    if (from == 0) return false;
    if (space == std::string_view::npos) return true;
    key.remove_prefix(space + 1);
  }
}

bool anyWordOccurs(const UpperPhrase& phrase, const LineBuffer& words) {
  for (int i = 1; i < words.count(); ++i) {
    if (occurs(phrase, words.line(i))) return true;
  }
  return false;
}

bool anyWordBeginsAWord(const UpperPhrase& phrase, const LineBuffer& words) {
  for (int i = 1; i < words.count(); ++i) {
    if (keyOccurs(phrase, words.line(i))) return true;
  }
  return false;
}

}  // namespace lormika::chat
