#pragma once
// A quick test that rules out most keys of the knowledge base before the
// match scan runs on them. The scan finds a key only where it stands whole
// in the phrase, and word by word only where each word does, so two
// neighbouring key characters with no space among them stand side by side
// in the phrase too; a key that begins with a letter, where a word of the
// phrase begins. The filter looks at the first and the last such pair of a
// key, and at a key's only character: it never rules out a key that
// occurs, whole or word by word.

#include <bitset>
#include <string_view>

#include "chat/phrase_matching.h"

namespace lormika::chat {

class KeyFilter {
 public:
  explicit KeyFilter(const UpperPhrase& phrase);

  // False only when `key` occurs in the phrase neither whole nor word by
  // word.
  bool mayOccur(std::string_view key) const;

  // False only when the line's key cannot occur: it has two characters or
  // more, and no key that begins with its first two occurs (where a word
  // begins, for a key that begins with a letter). The first test
  // of a line of the knowledge base, before its key is looked for; it has
  // no branch, so that a scan testing many lines reads their starts all at
  // once rather than one after another.
  bool mayBeginLine(std::string_view line) const {
    const char* start = line.size() >= 2 ? line.data() : "  ";
    const auto first = static_cast<unsigned char>(start[0]);
    const auto second = static_cast<unsigned char>(start[1]);
    // NOLINTNEXTLINE(readability-implicit-bool-conversion): | rather than ||, as above
    return (first == ' ') | (second == ' ') | (second == '^') | linePairs_[first << 8 | second];
  }

 private:
  // A pair with a space may stand apart in the phrase, word by word.
  bool mayNeighbour(char first, char second) const {
    return first == ' ' || second == ' ' ||
           pairs_[static_cast<unsigned char>(first) << 8 | static_cast<unsigned char>(second)];
  }

  std::bitset<std::size_t{256} * 256> pairs_;
  // The pairs a line may begin with: those of pairs_ that begin with no
  // letter, and those that begin a word.
  std::bitset<std::size_t{256} * 256> linePairs_;
  std::bitset<256> characters_;
};

}  // namespace lormika::chat
