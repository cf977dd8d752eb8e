#include "chat/typo_mend.h"

#include <algorithm>
#include <bit>

#include "base/cp1251.h"
#include "chat/knowledge_line.h"
#include "chat/phrase_matching.h"

namespace lormika::chat {

namespace {

// Shorter words have too many neighbours one edit away to be told apart.
constexpr std::size_t kShortestMended = 4;
// From this length a key word may be two edits away.
constexpr std::size_t kLongKeyWord = 8;
// A key word is a stem at most this many letters short of the word it
// begins: «СПАСИБ» of «СПАСИБО», «РАБОТ» of «РАБОТАЮТ».
constexpr std::size_t kLongestEnding = 3;
// A key word this short is a word of its own rather than a stem: it
// corrects a word of its length or one letter longer, never the start of a
// longer one. A word this short is corrected only by a key word of its
// length: a letter more or less makes another word too often («ЛЕГО» is
// no «ЛЕГКО»).
constexpr std::size_t kShortWord = 4;
// The longest word («я», «не», «ну») taken as run into a key word after
// it: one of three letters is as often the start of a brand («ИКСБОКС»).
constexpr std::size_t kSmallWord = 2;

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

// True when the lengths of a key word and a word allow the one to correct
// the other within `limit` edits.
bool lengthsFit(std::size_t key, std::size_t word, std::size_t limit) {
  if (key > word + limit || key + limit + kLongestEnding < word) return false;
  if (key <= kShortWord && word > key + 1) return false;
  return word > kShortWord || key == word;
}

// The corrected form of a misspelt upper-case word, or nothing. The first
// letter is kept: it is the one people mistype least, and a word that
// differs from a key word there is another word («ЧИВО» and «ПИВО»,
// «АЙФОН» and «ЧАЙФ»). A key word taken as a stem gives a word the
// dictionary, when there is one, must know: an unknown word that merely
// begins like a key word is a brand or a foreign word more often than a
// typo («САМСУНГ» is no «САМСАНГ»).
std::optional<std::string> correctedWord(std::string_view word, const KeyWords& keys,
                                         const SpellingDictionary* dictionary) {
  const std::uint32_t letters = letterMask(word);
  const auto& words = keys.words();
  const auto& masks = keys.masks();
  std::optional<Choice> best;
  // The key words are sorted: those of the word's first letter stand together.
  const auto first = std::lower_bound(words.begin(), words.end(), word.substr(0, 1));
  for (auto index = static_cast<std::size_t>(first - words.begin());
       index < words.size() && words[index].front() == word.front(); ++index) {
    const std::string& key = words[index];
    const std::size_t limit = key.size() >= kLongKeyWord ? 2 : 1;
    // Each edit brings in at most one letter the word lacks: most key words
    // are ruled out by their letters alone.
    if (std::popcount(masks[index] & ~letters) > static_cast<int>(limit)) continue;
    if (!lengthsFit(key.size(), word.size(), limit)) continue;
    const auto close = closeness(key, word, limit);
    if (!close || close->edits == 0) continue;
    if (best && close->edits > best->edits) continue;
    std::string corrected = key + std::string(word.substr(close->start));
    if (corrected == word) continue;
    const bool known = dictionary != nullptr && dictionary->knows(corrected);
    const bool withEnding = close->start < word.size();
    if (withEnding && dictionary != nullptr && dictionary->available() && !known) continue;
    Choice choice{close->edits, known, key.size(), std::move(corrected)};
    if (!best || better(choice, *best)) best = std::move(choice);
  }
  if (!best) return std::nullopt;
  return best->word;
}

// Two words standing side by side in a key, as one number: the pairs of a
// grown base number in the hundreds of thousands.
std::size_t pairHash(std::string_view first, std::string_view second) {
  std::string pair;
  pair.reserve(first.size() + 1 + second.size());
  pair.append(first).append(1, ' ').append(second);
  return std::hash<std::string>{}(pair);
}

// The word as two words typed together, or nothing: two words of a key
// («КАКДЕЛА», «ЯТОЖЕ»), the second perhaps with an ending after a stem of
// four letters or more, or else a small word the dictionary knows run into
// a key word («ЯНЕЗНАЮ»).
std::optional<std::string> splitWord(std::string_view word, const KeyWords& keys,
                                     const SpellingDictionary* dictionary) {
  const auto split = [word](std::size_t at) {
    return std::string(word.substr(0, at)) + ' ' + std::string(word.substr(at));
  };
  for (std::size_t at = 1; at < word.size(); ++at) {
    const std::string_view first = word.substr(0, at);
    const std::string_view second = word.substr(at);
    for (std::size_t ending = 0; ending <= kLongestEnding && ending < second.size(); ++ending) {
      const std::string_view stem = second.substr(0, second.size() - ending);
      if (ending > 0 && stem.size() < kShortestMended) break;
      if (keys.holdsPair(first, stem)) return split(at);
    }
  }
  if (dictionary == nullptr) return std::nullopt;
  for (std::size_t at = 1; at <= kSmallWord && at + kShortestMended <= word.size(); ++at) {
    if (keys.coversWord(word.substr(at)) && dictionary->knows(word.substr(0, at))) return split(at);
  }
  return std::nullopt;
}

// Adds what a key's text brings: its words of four letters or more, and
// the hashes of its neighbouring words.
void gatherKey(std::string_view text, std::vector<std::string_view>& words, std::vector<std::size_t>& pairs) {
  std::string_view previous;  // the word before, when nothing but letters
  while (!text.empty()) {
    const std::size_t space = text.find(' ');
    const std::string_view token = text.substr(0, space);
    std::size_t letters = 0;
    while (letters < token.size() && isRussianLetter(token[letters])) ++letters;
    const bool wholeWord = letters == token.size() || !isLetter(token[letters]);
    const std::string_view word = token.substr(0, letters);
    if (letters >= kShortestMended && wholeWord) words.push_back(word);
    if (!previous.empty() && letters > 0 && wholeWord) pairs.push_back(pairHash(previous, word));
    previous = letters == token.size() ? word : std::string_view();
    if (space == std::string_view::npos) break;
    text.remove_prefix(space + 1);
  }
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
  std::vector<std::size_t> addedPairs;
  for (std::size_t i = std::max<std::size_t>(lineCount_, 1); i < lines.size(); ++i) {
    const std::string_view line = lines[i];
    if (line.empty() || line.front() == '_') continue;
    if (const auto key = mainKey(line)) gatherKey(key->text, added, addedPairs);
  }
  lineCount_ = lines.size();
  const auto oldPairs = static_cast<std::ptrdiff_t>(pairs_.size());
  pairs_.insert(pairs_.end(), addedPairs.begin(), addedPairs.end());
  std::sort(pairs_.begin() + oldPairs, pairs_.end());
  std::inplace_merge(pairs_.begin(), pairs_.begin() + oldPairs, pairs_.end());
  pairs_.erase(std::unique(pairs_.begin(), pairs_.end()), pairs_.end());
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

bool KeyWords::holdsPair(std::string_view first, std::string_view second) const {
  return std::binary_search(pairs_.begin(), pairs_.end(), pairHash(first, second));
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
                                        const SpellingDictionary* dictionary, const PersonNames* names) {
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
    // A word that begins with a key word is spelt right, unless it runs
    // two words of a key together («СПОКОЙНОЙНОЧИ»).
    if (russian && word.size() >= kShortestMended && !(dictionary != nullptr && dictionary->knows(word)) &&
        !(names != nullptr && names->genderOf(word))) {
      corrected = splitWord(word, keys, dictionary);
      if (!corrected && !keys.coversWord(word)) corrected = correctedWord(word, keys, dictionary);
    }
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
