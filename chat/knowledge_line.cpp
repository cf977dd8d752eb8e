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

std::optional<LineKey> mainKey(std::string_view line) { return keyFrom(line, 0, 1); }

std::size_t branchDepth(std::string_view line) {
  const std::size_t depth = line.find_first_not_of('_');
  return depth == std::string_view::npos ? line.size() : depth;
}

std::optional<LineKey> branchKey(std::string_view line, std::size_t depth) {
  return keyFrom(line, depth, depth);
}

std::string_view chooseAnswer(std::string_view line, const LineKey& key, Random& random) {
  const int answers = static_cast<int>(std::count(line.begin(), line.end(), ';'));
  const int choice = 1 + random.below(answers);
  std::size_t start = key.caret + 1;
  if (choice > 1) {
    // choice <= answers, so each of these ";" exists.
    std::size_t afterSeparator = 0;
    for (int i = 1; i < choice; ++i) afterSeparator = line.find(';', afterSeparator) + 1;
    start = afterSeparator;
  }
  std::size_t end = line.find(';', start);
  if (end == std::string_view::npos) {
    end = line.size();
    if (end > start && line[end - 1] == '@') --end;
  }
  return line.substr(start, end - start);
}

bool hasReservedCharacter(std::string_view text) {
  return text.find_first_of(kReservedCharacters) != std::string_view::npos;
}

bool occursInNearlyEveryPhrase(std::string_view key) {
  if (key.size() == 1 && (upper1251(key.front()) != key.front() || lower1251(key.front()) != key.front()))
    return true;
  return !key.empty() && key.find_first_not_of(" .,!?") == std::string_view::npos;
}

}  // namespace lormika::chat
