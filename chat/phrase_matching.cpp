#include "chat/phrase_matching.h"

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

UpperPhrase::UpperPhrase(std::string_view phrase) : text_(upper1251(phrase)) {}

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

namespace {

bool isLetter(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') || byte >= 0xC0 || byte == 0xA8 ||
         byte == 0xB8;
}

bool beginsAWord(const UpperPhrase& phrase, std::string_view word) {
  const std::string_view text = phrase.text();
  const bool bounded = !isLetter(word.front());
  for (int end = matchEnd(phrase, word); end != 0;) {
    const std::size_t begin = static_cast<std::size_t>(end) - word.size();
    if (bounded || begin == 0 || !isLetter(text[begin - 1])) return true;
    end = matchEnd(phrase, word, static_cast<int>(begin) + 2);
  }
  return false;
}

}  // namespace

bool anyWordBeginsAWord(const UpperPhrase& phrase, const LineBuffer& words) {
  for (int i = 1; i < words.count(); ++i) {
    const std::string_view word = words.line(i);
    if (!word.empty() && beginsAWord(phrase, word)) return true;
  }
  return false;
}

}  // namespace lormika::chat
