#pragma once
// The checks of a knowledge base (the lines of Base\Words.Dat, line 0 being
// its header): each problem that makes a line fail to match, corrupts its
// answers, or makes it unreachable.

#include <string>
#include <vector>

namespace lormika::tools {

struct KbProblem {
  int line;             // 0-based, as the program indexes the file
  std::string message;  // UTF-8
};

std::vector<KbProblem> checkKnowledgeBase(const std::vector<std::string>& lines);

}  // namespace lormika::tools
