#include "chat/typo_mend.h"

#include <algorithm>
#include <bit>

#include "base/cp1251.h"
#include "chat/knowledge_line.h"

namespace lormika::chat {

namespace {

// Shorter words have too many neighbours one edit away to be told apart.
constexpr std::size_t kShortestMended = 4;
// From this length a key word may be two edits away.
constexpr std::size_t kLongKeyWord = 8;
// A key word is a stem at most this many letters short of the word it
// begins: «СПАСИБ» of «СПАСИБО», «РАБОТ» of «РАБОТАЮТ».
constexpr std::size_t kLongestEnding = 3;

bool isRussianLetter(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return byte >= 0xC0 || byte == 0xA8 || byte == 0xB8;
}

bool isLetter(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return isRussianLetter(c) || (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z');
}

// One bit per letter of the Russian alphabet, Ё sharing Е's.
std::uint32_t letterMask(std::string_view word) {
  std::uint32_t mask = 0;
  for (const char c : word) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0xC0) mask |= 1u << ((byte - 0xC0) % 32);
    if (byte == 0xA8 || byte == 0xB8) mask |= 1u << 5;
  }
  return mask;
}

// The fewest edits (a character replaced, dropped, added, or two
// neighbours swapped) that make `key` of some start of `word`, and the
// length of the longest such start; nothing above `limit`.
struct Closeness {
  std::size_t edits;
  std::size_t start;
};

std::optional<Closeness> closeness(std::string_view key, std::string_view word, std::size_t limit) {
  const std::size_t m = key.size();
  const std::size_t n = std::min(word.size(), m + limit);
  if (m > n + limit) return std::nullopt;
  // Three rows of the edit table: before the last, the last, the current.
  constexpr std::size_t kRoom = 64;
  if (n + 1 > kRoom) return std::nullopt;
  std::array<std::size_t, kRoom> older{};
  std::array<std::size_t, kRoom> previous{};
  std::array<std::size_t, kRoom> current{};
  for (std::size_t j = 0; j <= n; ++j) previous[j] = j;
  for (std::size_t i = 1; i <= m; ++i) {
    current[0] = i;
    std::size_t rowLeast = current[0];
    for (std::size_t j = 1; j <= n; ++j) {
      const std::size_t replaced = previous[j - 1] + (key[i - 1] == word[j - 1] ? 0 : 1);
      std::size_t best = std::min({replaced, previous[j] + 1, current[j - 1] + 1});
      if (i > 1 && j > 1 && key[i - 1] == word[j - 2] && key[i - 2] == word[j - 1])
        best = std::min(best, older[j - 2] + 1);
      current[j] = best;
      rowLeast = std::min(rowLeast, best);
    }
    if (rowLeast > limit) return std::nullopt;
    older = previous;
    previous = current;
  }
  std::optional<Closeness> found;
  for (std::size_t j = word.size() > kLongestEnding ? word.size() - kLongestEnding : 0; j <= n; ++j) {
    if (previous[j] <= limit && (!found || previous[j] <= found->edits)) found = Closeness{previous[j], j};
  }
  return found;
}

struct Choice {
  std::size_t edits;
  bool known;  // the dictionary holds the corrected word
  std::size_t keyLength;
  std::string word;
};

// Fewer edits first, then a word the dictionary holds, then the longer key
// word; among equals the first in the key words' order.
bool better(const Choice& a, const Choice& b) {
  if (a.edits != b.edits) return a.edits < b.edits;
  if (a.known != b.known) return a.known;
  return a.keyLength > b.keyLength;
}

// The corrected form of a misspelt upper-case word, or nothing.
std::optional<std::string> correctedWord(std::string_view word, const KeyWords& keys,
                                         const SpellingDictionary* dictionary) {
  const std::uint32_t letters = letterMask(word);
  const auto& words = keys.words();
  const auto& masks = keys.masks();
  std::optional<Choice> best;
  for (std::size_t index = 0; index < words.size(); ++index) {
    const std::string& key = words[index];
    const std::size_t limit = key.size() >= kLongKeyWord ? 2 : 1;
    // Each edit brings in at most one letter the word lacks: most key words
    // are ruled out by their letters alone.
    if (std::popcount(masks[index] & ~letters) > static_cast<int>(limit)) continue;
    if (key.size() > word.size() + limit || key.size() + limit + kLongestEnding < word.size()) continue;
    const auto close = closeness(key, word, limit);
    if (!close || close->edits == 0) continue;
    if (best && close->edits > best->edits) continue;
    std::string corrected = key + std::string(word.substr(close->start));
    if (corrected == word) continue;
    const bool known = dictionary != nullptr && dictionary->knows(corrected);
    Choice choice{close->edits, known, key.size(), std::move(corrected)};
    if (!best || better(choice, *best)) best = std::move(choice);
  }
  if (!best) return std::nullopt;
  return best->word;
}

}  // namespace

// Up to this many new words are inserted one by one rather than sorted in.
constexpr std::size_t kFewWords = 64;

KeyWords::KeyWords(const std::vector<std::string_view>& lines) { update(lines); }

void KeyWords::update(const std::vector<std::string_view>& lines) {
  if (lines.size() <= lineCount_) {
    lineCount_ = lines.size();
    return;
  }
  std::vector<std::string_view> added;
  for (std::size_t i = std::max<std::size_t>(lineCount_, 1); i < lines.size(); ++i) {
    const std::string_view line = lines[i];
    if (line.empty() || line.front() == '_') continue;
    const auto key = mainKey(line);
    if (!key) continue;
    std::string_view rest = key->text;
    while (!rest.empty()) {
      const std::size_t space = rest.find(' ');
      const std::string_view token = rest.substr(0, space);
      std::size_t letters = 0;
      while (letters < token.size() && isRussianLetter(token[letters])) ++letters;
      const bool wholeWord = letters == token.size() || !isLetter(token[letters]);
      if (letters >= kShortestMended && wholeWord) added.push_back(token.substr(0, letters));
      if (space == std::string_view::npos) break;
      rest.remove_prefix(space + 1);
    }
  }
  lineCount_ = lines.size();
  // Sorted and looked up in the sorted words, so that a learned line costs
  // its own words rather than a pass over every word known.
  std::sort(added.begin(), added.end());
  added.erase(std::unique(added.begin(), added.end()), added.end());
  std::erase_if(
      added, [&](std::string_view word) { return std::binary_search(words_.begin(), words_.end(), word); });
  // The few words a learned line brings are put in their places; a whole
  // base is sorted once.
  if (added.size() <= kFewWords) {
    for (const std::string_view word : added) {
      const auto at = std::lower_bound(words_.begin(), words_.end(), word);
      masks_.insert(masks_.begin() + (at - words_.begin()), letterMask(word));
      words_.emplace(at, word);
    }
    return;
  }
  words_.insert(words_.end(), added.begin(), added.end());
  std::sort(words_.begin(), words_.end());
  masks_.clear();
  for (const std::string& word : words_) masks_.push_back(letterMask(word));
}

bool KeyWords::coversWord(std::string_view word) const {
  for (std::size_t length = kShortestMended; length <= word.size(); ++length) {
    if (std::binary_search(words_.begin(), words_.end(), word.substr(0, length),
                           [](std::string_view a, std::string_view b) { return a < b; }))
      return true;
  }
  return false;
}

std::optional<std::string> mendedPhrase(std::string_view upperPhrase, const KeyWords& keys,
                                        const SpellingDictionary* dictionary) {
  std::string mended;
  bool changed = false;
  std::size_t i = 0;
  while (i < upperPhrase.size()) {
    if (!isLetter(upperPhrase[i])) {
      mended += upperPhrase[i++];
      continue;
    }
    const std::size_t begin = i;
    while (i < upperPhrase.size() && isLetter(upperPhrase[i])) ++i;
    const std::string_view word = upperPhrase.substr(begin, i - begin);
    const bool russian = std::all_of(word.begin(), word.end(), isRussianLetter);
    std::optional<std::string> corrected;
    if (russian && word.size() >= kShortestMended && !keys.coversWord(word) &&
        !(dictionary != nullptr && dictionary->knows(word)))
      corrected = correctedWord(word, keys, dictionary);
    if (corrected) {
      mended += *corrected;
      changed = true;
    } else {
      mended += word;
    }
  }
  if (!changed) return std::nullopt;
  return mended;
}

}  // namespace lormika::chat
