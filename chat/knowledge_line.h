#pragma once
// The parts of a line of Base\Words.Dat: its key, its answers and its marks.
// A line reads key "^" answer ";" answer ";" ... with an optional final "@"
// (the farewell mark); a branch line begins with one "_" per level of
// depth. Nothing here reads past the end of a line, however it is formed.

#include <cstddef>
#include <optional>
#include <string_view>

#include "base/random.h"

namespace lormika::chat {

struct LineKey {
  std::string_view text;
  // Index of the "^" that closes the key.
  std::size_t caret = 0;
  // False for a key whose "^" ends the line: a key without answers yet,
  // which no matching pass chooses.
  bool hasAnswers = false;
};

// The key of a line as the main passes and learning see it: the text
// before the first "^", a "^" in the first character not counting. Nothing
// for a line without such a "^" (an empty line among them).
std::optional<LineKey> mainKey(std::string_view line);

// The number of leading "_" of a line: its depth as a branch line.
std::size_t branchDepth(std::string_view line);

// The key of a branch line of depth `depth`: the text after its `depth`
// underscores up to the first "^". Nothing for a line without such a "^".
std::optional<LineKey> branchKey(std::string_view line, std::size_t depth);

// One answer of a matched line, chosen by one draw: with n the number of
// ";" in the whole line, choice c = 1 + random below n; answer 1 starts just
// after the key's "^", answer c after the (c-1)-th ";" of the line, and each
// runs up to the next ";". With no ";" after its start, an answer is the
// rest of the line without a final "@". Text after the last ";" is never
// chosen otherwise.
std::string_view chooseAnswer(std::string_view line, const LineKey& key, Random& random);

// True when the last character is the farewell mark "@".
inline bool hasFarewellMark(std::string_view line) { return !line.empty() && line.back() == '@'; }

// The characters that give the knowledge base its structure, and so can
// never be stored as part of a key or an answer.
inline constexpr std::string_view kReservedCharacters = "^;_@";

// True when the text holds one of kReservedCharacters.
bool hasReservedCharacter(std::string_view text);

// True for a key found in nearly every phrase, which would take the replies
// meant for every line after it: one letter, or nothing but spaces and
// ". , ! ?" (every phrase ends with one of those, and any two words hold a
// space).
bool occursInNearlyEveryPhrase(std::string_view key);

}  // namespace lormika::chat
