#include "tools/kb_check.h"

#include <algorithm>
#include <optional>

#include "base/cp1251.h"
#include "chat/knowledge_line.h"
#include "chat/phrase_matching.h"

namespace lormika::tools {

namespace {

bool hasLowerCase(std::string_view key) {
  return std::any_of(key.begin(), key.end(), [](char c) { return upper1251(c) != c; });
}

std::string quoted(std::string_view cp1251) {
  std::string text = cp1251ToUtf8(cp1251);
  text.insert(text.begin(), '"');
  text.push_back('"');
  return text;
}

// The problems of one line's answers: the text after the key's "^".
void checkAnswers(int index, std::string_view answers, bool mainLine, std::vector<KbProblem>& problems) {
  if (answers.empty()) return;  // a key without answers yet: skipped by matching, not a fault
  std::string_view rest = answers;
  while (!rest.empty()) {
    const std::size_t end = rest.find(';');
    if (end == std::string_view::npos) break;
    const std::string_view answer = rest.substr(0, end);
    if (answer.empty())
      problems.push_back({index, "empty answer"});
    else if (chat::hasReservedCharacter(answer))
      problems.push_back({index, "reserved character in the answer " + quoted(answer)});
    rest.remove_prefix(end + 1);
  }
  if (rest.empty()) return;
  if (rest == "@") {
    if (!mainLine) problems.push_back({index, "farewell mark \"@\" on a branch line has no effect"});
    return;
  }
  problems.push_back({index, "text after the last \";\" is never said: " + quoted(rest)});
}

}  // namespace

std::vector<KbProblem> checkKnowledgeBase(const std::vector<std::string>& lines) {
  std::vector<KbProblem> problems;
  // Keys of the main lines with answers seen so far, for the shadowing test.
  std::vector<std::pair<int, std::string_view>> earlierKeys;
  int previousDepth = -1;  // the header allows no branch line after it
  for (int index = 1; index < static_cast<int>(lines.size()); ++index) {
    const std::string_view line = lines[static_cast<size_t>(index)];
    if (line.empty()) {
      problems.push_back({index, "empty line"});
      previousDepth = -1;
      continue;
    }
    const int depth = static_cast<int>(chat::branchDepth(line));
    if (depth > previousDepth + 1)
      problems.push_back({index, "branch line of depth " + std::to_string(depth) + " follows a line of depth " +
                                     (previousDepth < 0 ? std::string("none") : std::to_string(previousDepth))});
    previousDepth = depth;

    const auto key = depth == 0 ? chat::mainKey(line) : chat::branchKey(line, static_cast<size_t>(depth));
    if (!key) {
      problems.push_back({index, "no \"^\" after a key: the line never matches"});
      continue;
    }
    if (key->text.empty()) problems.push_back({index, "empty key"});
    if (hasLowerCase(key->text))
      problems.push_back({index, "key with lower-case letters can never match: " + quoted(key->text)});
    if (chat::hasReservedCharacter(key->text))
      problems.push_back({index, "reserved character in the key " + quoted(key->text)});
    checkAnswers(index, line.substr(key->caret + 1), depth == 0, problems);

    if (depth != 0 || !key->hasAnswers || key->text.empty()) continue;
    const chat::UpperPhrase keyAsPhrase(key->text);
    for (const auto& [earlier, earlierKey] : earlierKeys) {
      // An exact substring is necessary for the scan to find it: a cheap
      // first test before the scan itself.
      if (key->text.find(earlierKey) == std::string_view::npos) continue;
      if (!chat::occurs(keyAsPhrase, earlierKey)) continue;
      problems.push_back({index, "key " + quoted(key->text) + " is always answered by line " +
                                     std::to_string(earlier) + " (" + quoted(earlierKey) + ") first"});
      break;
    }
    earlierKeys.emplace_back(index, key->text);
  }
  return problems;
}

}  // namespace lormika::tools
