#pragma once
// The counts by which the program reports the size of its knowledge base
// (Base\Words.Dat, line 0 being its header and never counted).

#include "base/line_buffer.h"

namespace lormika::chat {

struct KnowledgeCount {
  int mainPhrases = 0;
  int branchLines = 0;
};

// Lines 1 .. count-1: those beginning with "_" are branch lines, the others
// main phrases; an empty line counts in neither.
KnowledgeCount countKnowledge(const LineBuffer& words);

// The incoming expressions (and phrases learned): line count minus 1, never
// below 0.
int incomingExpressions(const LineBuffer& words);

// The number of ";" in lines 1 .. count-1: the answers of the knowledge base.
int answerCount(const LineBuffer& words);

}  // namespace lormika::chat
