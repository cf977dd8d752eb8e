#pragma once
// How a phrase is prepared and compared with the texts the program knows:
// the normalisation of a typed phrase, and the one match scan by which every
// phrase test (previous line aside) finds a word-list word or a key in it;
// a key, and an insult word, that begins with a letter is looked for only
// where a word of the phrase begins.
//
// The scan compares upper-cased phrase characters with the pattern as it
// stands, counting matched characters from the pattern's start; on a
// mismatch the count starts again with the NEXT phrase character, so the
// mismatching character is never tried as the pattern's first one: "ДУРА"
// is not found in "ДДУРА", while it is in "ТЫ ДУРА.". Patterns are never
// upper-cased, which is why the knowledge base stores its keys upper case.
// An empty pattern never occurs.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "base/line_buffer.h"

namespace lormika::chat {

// The phrase as the dialogue shows it: a lower-case Russian first letter
// (а–я, ё) made upper case, nothing else changed in case; a final "," made
// "."; "." appended unless the phrase already ends with ".", "!" or "?".
std::string normalisePhrase(std::string phrase);

// The phrase as the reply engine takes it: each control character (below
// the space, or DEL), which pasted text or a phrase file can hold and a
// display shows as a box, becomes a space; then the spaces before the first
// and after the last other character, typed or left by a dropped reserved
// character, which would stand before the final full stop and in a learned
// key, are dropped. Spaces between words stay as they are.
std::string tidiedPhrase(std::string_view phrase);

// True for a Russian letter of Windows-1251 text, Ё and ё among them.
// Inline, as the scans over every key of a knowledge base test each byte.
inline bool isRussianLetter(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return byte >= 0xC0 || byte == 0xA8 || byte == 0xB8;
}

// True for a letter of Windows-1251 text: Latin, Russian, Ё and ё. A word
// of a phrase begins at a letter that stands first or after a character
// that is none.
inline bool isLetter(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return isRussianLetter(c) || (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z');
}

// A phrase upper-cased once, with the places where its words begin, so
// that scanning it against thousands of patterns costs no case mapping.
class UpperPhrase {
 public:
  explicit UpperPhrase(std::string_view phrase);
  std::string_view text() const { return text_; }
  // The 0-based positions where a word begins, in order.
  const std::vector<std::size_t>& wordStarts() const { return wordStarts_; }

 private:
  std::string text_;
  std::vector<std::size_t> wordStarts_;
};

// The 1-based position of the last character of the pattern's occurrence
// found by the scan that starts at 1-based phrase position `start`, or 0
// when the pattern does not occur from there.
// REQUIRES: start >= 1.
int matchEnd(const UpperPhrase& phrase, std::string_view pattern, int start = 1);

inline bool occurs(const UpperPhrase& phrase, std::string_view pattern) {
  return matchEnd(phrase, pattern) != 0;
}

// A key as the reply engine reads it, by words. One that begins with a
// letter occurs only where it begins a word of the phrase: «ЕШЬ» is not in
// «танцуешь», while a stem still takes its endings («РАБОТ» in «работаю»).
// One that begins with a space or a mark is written to be found by the
// match scan wherever it stands, and is.
bool keyOccurs(const UpperPhrase& phrase, std::string_view key);

// The key split at single spaces: each word occurs in key order, as
// keyOccurs reads it, after the end of the previous word's occurrence; a
// word of one or two letters only as a whole word of the phrase («НЕ» is
// not in «нет»). Two spaces in a row make an empty word, which never occurs.
bool wordsOccurInOrder(const UpperPhrase& phrase, std::string_view key);

// Some word of lines 1 .. count-1 of a built-in word list occurs (line 0 is
// never used).
bool anyWordOccurs(const UpperPhrase& phrase, const LineBuffer& words);

// As anyWordOccurs, but each word as keyOccurs reads it: the insult stems
// «МАНДА», «ДУРА» and «ЕБАТЬ» are no insult inside «КОМАНДА», «ПРОЦЕДУРА»
// and «ХЛЕБАТЬ».
bool anyWordBeginsAWord(const UpperPhrase& phrase, const LineBuffer& words);

}  // namespace lormika::chat
