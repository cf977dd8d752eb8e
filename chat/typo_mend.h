#pragma once
// A second chance for a phrase that no key matched: each misspelt word is
// replaced by the key word it most likely meant («превет» by «ПРИВЕТ»,
// «спосибо» by «СПАСИБО» through the stem «СПАСИБ»), or by the two words
// of a key it runs together («ятоже» by «Я ТОЖЕ», «чтоделаешь» by «ЧТО
// ДЕЛАЕШЬ» through the stem «ДЕЛАЕШ»). A key word counts
// when a start of the misspelt word is within one edit of it (a letter
// wrong, missing, extra, or two neighbours swapped), two edits for key
// words of eight letters or more; the rest of the word, three letters at
// most, stays as its ending, and the word so made must be one the
// dictionary knows. The first letter is never changed, a key word of four
// letters corrects only a word of four or five, and a word of four letters
// only by a key word of four.
// A word is never changed when the spelling dictionary knows it or the
// list of names holds it («Кеша» is no «каша»); one that is, or begins
// with, a key word is only split, never corrected. Without a
// dictionary the key words alone decide. Words of fewer than four letters,
// and words with Latin letters, stay as they are.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "chat/person_names.h"
#include "chat/spelling_dictionary.h"

namespace lormika::chat {

// The words of the main keys, four letters or more, each once. Keys
// without answers count too: learning gives such a key its first answer
// where it stands, which then changes no key word.
class KeyWords {
 public:
  KeyWords() = default;
  // `lines` as Base\Words.Dat holds them, line 0 its header.
  explicit KeyWords(const std::vector<std::string_view>& lines);

  // Takes in the lines added at the end since the last update, as learning
  // adds them. Words of lines changed in place or removed stay, and a new
  // line among the old ones is not read: a word missing here only loses a
  // correction, and a correction to a word that no key holds any more
  // matches nothing.
  void update(const std::vector<std::string_view>& lines);

  // True when the upper-case word is, or begins with, a key word.
  bool coversWord(std::string_view word) const;
  // True when a key holds the two upper-case words side by side, of any
  // length; now and then true for two words no key holds, one time in
  // billions.
  bool holdsPair(std::string_view first, std::string_view second) const;

  // Sorted; masks()[i] has a bit for each letter of words()[i].
  const std::vector<std::string>& words() const { return words_; }
  const std::vector<std::uint32_t>& masks() const { return masks_; }

 private:
  std::vector<std::string> words_;
  std::vector<std::uint32_t> masks_;
  std::vector<std::size_t> pairs_;  // sorted hashes of neighbouring words
  std::size_t lineCount_ = 0;
};

// The upper-case phrase with each misspelt word corrected, or nothing when
// no word changed. `dictionary` and `names` may be null.
std::optional<std::string> mendedPhrase(std::string_view upperPhrase, const KeyWords& keys,
                                        const SpellingDictionary* dictionary, const PersonNames* names);

}  // namespace lormika::chat
