#pragma once
// The warnings about keys that the format makes easy to get wrong: a line
// no phrase can reach, a short key found inside common longer words, and a
// follow-up key much broader than the other follow-ups of its line.
//
// They follow the rule by which a key matches: a key that begins with a
// letter counts only where it begins a word of the phrase; any other key
// counts wherever it stands (chat::keyOccurs, the engine's own test). So
// «ЛЮБЛЮ» is found in «Я ЛЮБЛЮ ЧАЙ.» but not in «РАЗЛЮБЛЮ», and « НЕ» is
// found after any word.

#include <string>
#include <string_view>
#include <vector>

#include "tools/kb_check.h"

namespace lormika::tools {

// The warnings for the lines of a knowledge base (line 0 its header).
// `commonWords`, upper-case Windows-1251 (a word-completion dictionary),
// gives the words for the short-key and broad-key warnings; without them
// only unreachable lines are found.
std::vector<KbProblem> checkKeys(const std::vector<std::string>& lines,
                                 const std::vector<std::string>& commonWords);

}  // namespace lormika::tools
