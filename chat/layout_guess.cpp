#include "chat/layout_guess.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "base/cp1251.h"
#include "chat/knowledge_line.h"
#include "chat/layout_conversion.h"

namespace lormika::chat {

namespace {

bool isRussianLetter(char c) { return isLowerRussian(lower1251(c)); }

bool isPrintableAscii(char c) { return c >= ' ' && c <= '~'; }

bool isLatinLetterOrDigit(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// Calls `each` with every word of the text: each piece between spaces,
// without the characters other than Russian letters at its ends; pieces
// left empty are not words.
template <class Each>
void forEachWord(std::string_view text, Each each) {
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find(' ', start);
    if (end == std::string_view::npos) end = text.size();
    std::size_t first = start;
    std::size_t last = end;
    while (first < last && !isRussianLetter(text[first])) ++first;
    while (last > first && !isRussianLetter(text[last - 1])) --last;
    if (last > first) each(text.substr(first, last - first));
    start = end + 1;
  }
}

// The parts of a word that hyphens join, «кто-то» for one.
std::vector<std::string_view> hyphenParts(std::string_view word) {
  std::vector<std::string_view> parts;
  for (std::size_t start = 0;;) {
    const std::size_t hyphen = word.find('-', start);
    parts.push_back(
        word.substr(start, hyphen == std::string_view::npos ? std::string_view::npos : hyphen - start));
    if (hyphen == std::string_view::npos) return parts;
    start = hyphen + 1;
  }
}

// True when `key` stands in the phrase with no Latin letter or digit
// joined to it on either side.
bool standsAsWholeWords(std::string_view phrase, std::string_view key) {
  for (std::size_t at = phrase.find(key); at != std::string_view::npos; at = phrase.find(key, at + 1)) {
    const std::size_t end = at + key.size();
    if ((at == 0 || !isLatinLetterOrDigit(phrase[at - 1])) &&
        (end == phrase.size() || !isLatinLetterOrDigit(phrase[end])))
      return true;
  }
  return false;
}

}  // namespace

bool mayBeMeantInRussian(std::string_view typed) {
  if (!std::all_of(typed.begin(), typed.end(), isPrintableAscii)) return false;
  const std::string converted = convertToRussianLayout(typed);
  return std::any_of(converted.begin(), converted.end(), isRussianLetter);
}

std::optional<std::string> phraseMeantInRussian(std::string_view typed, const LineBuffer& dictionary,
                                                const LineBuffer& knowledgeBase) {
  if (!mayBeMeantInRussian(typed)) return std::nullopt;
  std::string converted = convertToRussianLayout(typed);

  // The counted words of the conversion, upper case: those with two
  // Russian letters or more. Each of them, and each part of one that
  // hyphens join, is looked up among the words the program knows.
  std::vector<std::string> words;
  std::unordered_map<std::string, bool> known;
  forEachWord(converted, [&](std::string_view word) {
    if (std::count_if(word.begin(), word.end(), isRussianLetter) < 2) return;
    words.push_back(upper1251(word));
    known.emplace(words.back(), false);
    for (const std::string_view part : hyphenParts(words.back())) known.emplace(part, false);
  });
  if (words.empty()) return std::nullopt;
  const auto markKnown = [&](std::string_view upperWord) {
    const auto found = known.find(std::string(upperWord));
    if (found != known.end()) found->second = true;
  };

  const std::string upperTyped = upper1251(typed);
  const auto& lines = knowledgeBase.lines();
  for (std::size_t i = 1; i < lines.size(); ++i) {
    const std::string_view line = lines[i];
    const std::size_t depth = branchDepth(line);
    const std::optional<LineKey> key = depth > 0 ? branchKey(line, depth) : mainKey(line);
    if (!key) continue;
    if (depth == 0 && key->hasAnswers && !key->text.empty() && standsAsWholeWords(upperTyped, key->text))
      return std::nullopt;
    forEachWord(key->text, markKnown);
  }
  for (const std::string_view entry : dictionary.lines()) forEachWord(upper1251(entry), markKnown);

  const auto isKnown = [&](const std::string& word) {
    if (known[word]) return true;
    const std::vector<std::string_view> parts = hyphenParts(word);
    return parts.size() > 1 && std::all_of(parts.begin(), parts.end(),
                                           [&](std::string_view part) { return known[std::string(part)]; });
  };
  const auto knownWords = std::count_if(words.begin(), words.end(), isKnown);
  if (2 * static_cast<std::size_t>(knownWords) <= words.size()) return std::nullopt;
  return converted;
}

}  // namespace lormika::chat
