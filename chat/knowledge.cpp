/*
 * Derives the size figures from an already loaded line buffer and keeps no state; the header at
 * index 0 enters none of them.
 */
#include "chat/knowledge.h"

#include <algorithm>

namespace lormika::chat {

KnowledgeCount countKnowledge(const LineBuffer& words) {
  KnowledgeCount count;
  for (int i = 1; i < words.count(); ++i) {
    const std::string_view line = words.line(i);
    if (line.empty()) continue;
    if (line.front() == '_')
      ++count.branchLines;
    else
      ++count.mainPhrases;
  }
  return count;
}

// An empty buffer would give -1, so the result is clamped; blank lines count here.
int incomingExpressions(const LineBuffer& words) { return std::max(words.count() - 1, 0); }

int answerCount(const LineBuffer& words) {
  int answers = 0;
  for (int i = 1; i < words.count(); ++i) {
    const std::string_view line = words.line(i);
    answers += static_cast<int>(std::count(line.begin(), line.end(), ';'));
  }
  return answers;
}

}  // namespace lormika::chat
