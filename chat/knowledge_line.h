#pragma once
// The parts of a line of Base\Words.Dat: its key, its answers and its marks.
// A line reads key "^" answer ";" answer ";" ... with an optional final "@"
// (the farewell mark); a branch line begins with one "_" per level of
// depth. Nothing here reads past the end of a line, however it is formed.

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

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

// The answers a matched line can give, in the order of their choice
// numbers: with n the number of ";" in the whole line, answer 1 starts just
// after the key's "^", answer c after the (c-1)-th ";" of the line, and each
// runs up to the next ";". With no ";" after the key, the one answer is the
// rest of the line without a final "@". Text after the last ";" is never
// said otherwise.
std::vector<std::string_view> answersOf(std::string_view line, const LineKey& key);

// One answer of a matched line, chosen by one draw among answersOf: answer
// 1 + random below n. An answer equal to `avoided`, the one the line gave
// last, is left out of the draw while the line has another.
std::string_view chooseAnswer(std::string_view line, const LineKey& key, Random& random,
                              std::optional<std::string_view> avoided = std::nullopt);

// The text after the last ";" of a line whose answers end with one: said
// never, it is a fault unless it is the farewell mark. Empty for a line
// with no ";" after its key, whose rest is its one answer.
std::string_view textAfterTheAnswers(std::string_view line, const LineKey& key);

// True for an answer that asks the user something: its last character
// other than a space is "?", and the user's reply is awaited.
bool asksTheUser(std::string_view answer);

// For each line of a knowledge base, whether a line one level deeper
// follows it in its branch block: the lines that the reply to its answer is
// tried against first. Line 0, the header, has none.
std::vector<bool> linesWithFollowUps(const std::vector<std::string_view>& lines);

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
