#pragma once
// A phrase typed with the Latin layout on while Russian was meant, such as
// «ghbdtn, rfr ltkf?», understood as the phrase the same keys type in the
// Russian layout («привет, как дела?»; layout_conversion.h has the table).
// A typed phrase is taken so when all of these hold:
// - it is printable ASCII only: Latin letters, digits, spaces, punctuation
//   (";" and "@" among them, the keys of «ж» and of the double quote);
// - no key of the knowledge base that has answers stands in it, as typed,
//   as whole words, so that «hello» or «bye», which it may answer, stay
//   English; a key found only inside a word does not count, as «BYE» in
//   «vfibye» («машину»);
// - its conversion is mostly words the program knows.
//
// "Mostly": more than half of the counted words of the conversion are
// known. A word is a piece between spaces without the characters other
// than Russian letters at its ends («привет,» is «привет»); it counts when
// it holds two Russian letters or more, and it is known when, upper case,
// it is a word of the completion dictionary or of a key of the knowledge
// base, or is such words joined by hyphens («кто-то»). A word with other
// characters inside is not known: the layout table keeps "," and "." (the
// keys of «б» and «ю») as punctuation, so «z k.,k. nt,z» converts to
// «я л.,л. те,я», which stays as typed. One-letter words are not counted,
// and a phrase of them alone stays as typed: single Latin letters that are
// English words or initials fall on Russian one-letter words («b» «и», «z»
// «я», «c» «с») as often as not. More than half rather than all, so that a
// name or a rare word among known ones still converts («vtyz pjden Dfcz»,
// «меня зовут Вася»); half is not mostly, so one known word of two stays as
// typed. English words seldom convert into Russian ones («hello» gives
// «руддщ», «the» «еру»), and a phrase with a Russian letter in it is taken
// as typed.

#include <optional>
#include <string>
#include <string_view>

#include "base/line_buffer.h"

namespace lormika::chat {

// True when `typed` is printable ASCII with at least one key of a Russian
// letter: the first test of the rule, which needs no file.
bool mayBeMeantInRussian(std::string_view typed);

// The phrase the user meant, converted, when `typed` is a phrase typed in
// the wrong layout by the rule above; nothing when it stays as typed.
// `dictionary` holds the completion dictionary, one word a line, and
// `knowledgeBase` the lines of Base\Words.Dat (line 0, its header, unused).
std::optional<std::string> phraseMeantInRussian(std::string_view typed, const LineBuffer& dictionary,
                                                const LineBuffer& knowledgeBase);

}  // namespace lormika::chat
