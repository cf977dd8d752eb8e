#pragma once
// The word lookup of Speed Word: the word being typed at the end of the
// input line, and the dictionary entry that begins with it, letter case
// ignored (Windows-1251 upper case of the Russian locale). Entries are
// compared as stored: no trimming, and an entry may hold spaces.

#include <string>
#include <string_view>
#include <vector>

namespace lormika::chat {

// True for the characters that end a word: space, ",", ".", "!" and "?".
bool isWordDelimiter(char c);

// The text after the last delimiter. Empty when the text is empty or ends
// with a delimiter: then there is no word to complete.
std::string_view typedWord(std::string_view text);

// The index of the first entry at or after `from` whose first word.size()
// characters equal `word`, case ignored; -1 when none does. An entry shorter
// than the word never matches. The search never wraps around.
// REQUIRES: from >= 0; word is not empty.
int findCompletion(const std::vector<std::string_view>& entries, int from, std::string_view word);

}  // namespace lormika::chat
