#pragma once
// The two built-in word lists. Words are compared exactly as listed, spaces
// and punctuation included: a leading space makes a word match only after a
// space, a trailing space or mark only before one.

#include <string>
#include <vector>

namespace lormika::chat {

// Words that mark an insult; line 0 is empty and never used.
std::vector<std::string> cenzuraWords();
// Words that mark a phrase about the speaker's own name, age, body, family,
// feelings and doings, which is answered but never learned from; line 0 is
// empty and never used.
std::vector<std::string> filterWords();

}  // namespace lormika::chat
