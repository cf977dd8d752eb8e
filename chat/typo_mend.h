#pragma once
// A second chance for a phrase that no key matched: each misspelt word is
// replaced by the key word it most likely meant («превет» by «ПРИВЕТ»,
// «спосибо» by «СПАСИБО» through the stem «СПАСИБ»). A key word counts
// when a start of the misspelt word is within one edit of it (a letter
// wrong, missing, extra, or two neighbours swapped), two edits for key
// words of eight letters or more; the rest of the word stays as its
// ending. A word is spelt right, and never changed, when the spelling
// dictionary knows it or it is, or begins with, a key word; without a
// dictionary the key words alone decide. Words of fewer than four letters,
// and words with Latin letters, stay as they are.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "chat/spelling_dictionary.h"

namespace lormika::chat {

// The words of the keys that the main passes can match: those of lines
// with answers outside branch blocks, four letters or more, each once.
class KeyWords {
 public:
  KeyWords() = default;
  // `lines` as Base\Words.Dat holds them, line 0 its header.
  explicit KeyWords(const std::vector<std::string_view>& lines);

  // Built again unless the lines are as many and as long as last time. A
  // base changed in place, all sizes kept, keeps its old words: a word
  // missing there only loses a correction, and a correction to a word no
  // key holds any more matches nothing.
  void update(const std::vector<std::string_view>& lines);

  // True when the upper-case word is, or begins with, a key word.
  bool coversWord(std::string_view word) const;

  const std::vector<std::string>& words() const { return words_; }
  // Indexes into words() of the words with this first or second character.
  const std::vector<std::uint32_t>& withFirst(char c) const {
    return byFirst_[static_cast<unsigned char>(c)];
  }
  const std::vector<std::uint32_t>& withSecond(char c) const {
    return bySecond_[static_cast<unsigned char>(c)];
  }

 private:
  std::vector<std::string> words_;  // sorted
  std::array<std::vector<std::uint32_t>, 256> byFirst_;
  std::array<std::vector<std::uint32_t>, 256> bySecond_;
  std::size_t lineCount_ = 0;
  std::size_t byteCount_ = 0;
};

// The upper-case phrase with each misspelt word corrected, or nothing when
// no word changed. `dictionary` may be null.
std::optional<std::string> mendedPhrase(std::string_view upperPhrase, const KeyWords& keys,
                                        const SpellingDictionary* dictionary);

}  // namespace lormika::chat
