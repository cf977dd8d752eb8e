/*
 * Cuts a knowledge base line into parts by its marks and draws an answer from it. The LineKey is
 * found first, since its caret tells the answer functions where the key ends, and it must come
 * from the same line. Keys and answers are views into that line, so its text must outlive them.
 * linesWithFollowUps works on the whole list instead, by branch depth alone.
 */
#include "chat/knowledge_line.h"

#include <algorithm>

#include "base/cp1251.h"

namespace lormika::chat {

namespace {

std::optional<LineKey> keyFrom(std::string_view line, std::size_t keyStart, std::size_t searchFrom) {
  const std::size_t caret = line.find('^', searchFrom);
  if (caret == std::string_view::npos) return std::nullopt;
  return LineKey{line.substr(keyStart, caret - keyStart), caret, caret + 1 < line.size()};
}

}  // namespace

// Searching from index 1 keeps the key from being empty: "^a^b" gives "^a".
std::optional<LineKey> mainKey(std::string_view line) { return keyFrom(line, 0, 1); }

std::size_t branchDepth(std::string_view line) {
  const std::size_t depth = line.find_first_not_of('_');
  return depth == std::string_view::npos ? line.size() : depth;
}

std::optional<LineKey> branchKey(std::string_view line, std::size_t depth) {
  return keyFrom(line, depth, depth);
}

std::vector<std::string_view> answersOf(std::string_view line, const LineKey& key) {
  const auto semicolons = static_cast<std::size_t>(std::count(line.begin(), line.end(), ';'));
  std::vector<std::string_view> answers;
  std::size_t start = key.caret + 1;
  // Just after the ";" that the next answer follows: counted over the whole
  // line, which on a malformed line holds one before the key's "^" too.
  std::size_t separator = 0;
  // "K^a;b;" has two semicolons and gives "a" and "b"; "K^a@" has none and gives "a". At least one
  // answer is pushed, possibly an empty one, and the separator search below runs only while
  // another ";" is left.
  for (std::size_t choice = 1;; ++choice) {
    std::size_t end = line.find(';', start);
    if (end == std::string_view::npos) {
      end = line.size();
      if (end > start && line[end - 1] == '@') --end;
    }
    answers.push_back(line.substr(start, end - start));
    if (choice >= semicolons) return answers;
    separator = line.find(';', separator) + 1;
    start = separator;
  }
}

std::string_view chooseAnswer(std::string_view line, const LineKey& key, Random& random,
                              std::optional<std::string_view> avoided) {
  std::vector<std::string_view> answers = answersOf(line, key);
  // Erases only when a different answer exists, so the draw is never from an empty list.
  if (avoided &&
      std::any_of(answers.begin(), answers.end(), [&](std::string_view a) { return a != *avoided; }))
    std::erase(answers, *avoided);
  return answers[static_cast<std::size_t>(random.below(static_cast<int>(answers.size())))];
}

std::string_view textAfterTheAnswers(std::string_view line, const LineKey& key) {
  const std::size_t last = line.rfind(';');
  if (last == std::string_view::npos || last < key.caret) return {};
  return line.substr(last + 1);
}

bool asksTheUser(std::string_view answer) {
  const std::size_t last = answer.find_last_not_of(' ');
  return last != std::string_view::npos && answer[last] == '?';
}

std::vector<bool> linesWithFollowUps(const std::vector<std::string_view>& lines) {
  std::vector<bool> present(lines.size(), false);
  // The depths of the lines after the current one, up to the end of its block.
  std::vector<bool> depthsBelow;
  // Goes backwards so that deeper lines are recorded before the line they follow. For "A", "_b",
  // "_c", "__d", both "_b" and "_c" are marked, as a line between does not matter; a line of depth
  // 0 ends the block.
  for (std::size_t index = lines.size(); index-- > 1;) {
    const std::string_view line = lines[index];
    const std::size_t depth = branchDepth(line);
    present[index] = depth + 1 < depthsBelow.size() && depthsBelow[depth + 1];
    if (depth == 0) depthsBelow.clear();
    if (depth == 0 || line.empty()) continue;
    if (depthsBelow.size() <= depth) depthsBelow.resize(depth + 1, false);
    depthsBelow[depth] = true;
  }
  return present;
}

bool hasReservedCharacter(std::string_view text) {
  return text.find_first_of(kReservedCharacters) != std::string_view::npos;
}

bool occursInNearlyEveryPhrase(std::string_view key) {
  // A letter is recognised by having another case, so a single digit is not caught here.
  if (key.size() == 1 && (upper1251(key.front()) != key.front() || lower1251(key.front()) != key.front()))
    return true;
  return !key.empty() && key.find_first_not_of(" .,!?") == std::string_view::npos;
}

}  // namespace lormika::chat
