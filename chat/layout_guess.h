#pragma once
// A phrase typed with the Latin layout on while Russian was meant, such as
// «Ghbdtn? rfr ltkf&», understood as the phrase the same keys type in the
// Russian layout («Привет, как дела?»; layout_conversion.h has the table).
//
// The phrase is judged by its pieces between spaces. A Latin piece is one of
// printable ASCII whose conversion holds a Russian letter. The words of a
// conversion are its runs of Russian letters, split at every other character
// but a hyphen between letters («кто-то» is one word); a word counts when it
// holds two letters or more, and it is known when, upper case, it is a word
// of the completion dictionary or of a key of the knowledge base, or is such
// words joined by hyphens. A Latin piece is known when all its counted words
// are, and English when its runs of Latin letters (an apostrophe inside one
// kept: «I'm»; single letters not judged, the word list holds them all) are
// words of the English word list. A piece stays as typed when it is English
// and not known, or when a key of the knowledge base that has answers stands
// in it as typed, as whole words, so that «hello» or «bye», which it may
// answer, stay English; a key found only inside a word does not count, as
// «BYE» in «vfibye» («машину»).
//
// A phrase of printable ASCII only is taken as meant in Russian when more
// than half of the counted words of its pieces are known, the pieces that
// stay as typed left out: a name or a rare word among known ones still
// converts («vtyz pjden Dfcz», «меня зовут Вася»), while half is not mostly,
// and a phrase of one-letter words alone stays as typed (single Latin
// letters fall on Russian one-letter words, «b» «и», «z» «я», as often as
// not). Then every piece converts but those that stay as typed
// («crfxfk Windows», «скачал Windows»).
//
// In a phrase with Russian letters, a Latin piece converts when it is known,
// not English and not answered as typed («я сегодня jxtym ecnfkf», «я
// сегодня очень устала»); the rest stays as typed («скачал Windows»).
//
// The conversion is sure when every counted word of what converted is known.
// One that is not may be a name, or a word typed wrong: the phrase is
// answered as meant, but nothing is learned from it.

#include <optional>
#include <string>
#include <string_view>

#include "base/line_buffer.h"
#include "base/word_list.h"

namespace lormika::chat {

// True when `typed` has a Latin piece whose conversion holds a counted
// word: the first test of the rule, which needs no file. A phrase without
// one stays as typed, as «Вот 123.», whose «123.» would type «123ю».
bool mayBeMeantInRussian(std::string_view typed);

struct MeantPhrase {
  std::string text;
  bool sure = false;
};

// The phrase the user meant, when `typed` is a phrase typed in the wrong
// layout by the rule above; nothing when it stays as typed. `dictionary`
// holds the completion dictionary, one word a line, `knowledgeBase` the
// lines of Base\Words.Dat (line 0, its header, unused), and `english` the
// English words.
std::optional<MeantPhrase> phraseMeantInRussian(std::string_view typed, const LineBuffer& dictionary,
                                                const LineBuffer& knowledgeBase, const WordList& english);

}  // namespace lormika::chat
