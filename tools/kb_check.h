#pragma once
// The checks of a knowledge base (the lines of Base\Words.Dat, line 0 being
// its header): each problem that makes a line fail to match, corrupts its
// answers, or makes it or the lines after it unreachable is an error; a
// line on which the conversation stalls is a warning.

#include <string>
#include <vector>

namespace lormika::tools {

enum class Severity { Error, Warning };

struct KbProblem {
  int line;             // 0-based, as the program indexes the file
  std::string message;  // UTF-8
  Severity severity = Severity::Error;
};

std::vector<KbProblem> checkKnowledgeBase(const std::vector<std::string>& lines);

}  // namespace lormika::tools
