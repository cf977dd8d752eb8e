#pragma once
// The checks of a knowledge base (the lines of Base\Words.Dat, line 0 being
// its header): each problem that makes a line fail to match, corrupts its
// answers, or makes the lines after it unreachable is an error; a line on
// which the conversation stalls, that no phrase reaches, whose key takes
// phrases meant for others (kb_key_check.h), or whose answer asks back what
// its key has just said (kb_question_check.h) is a warning.

#include <string>
#include <string_view>
#include <vector>

namespace lormika::tools {

enum class Severity { Error, Warning };

struct KbProblem {
  int line;             // 0-based, as the program indexes the file
  std::string message;  // UTF-8
  Severity severity = Severity::Error;
};

// Windows-1251 text as UTF-8 in double quotes, as the problems name keys
// and answers.
std::string quotedText(std::string_view cp1251);

// `commonWords`: upper-case Windows-1251 words that phrases commonly hold,
// for the warnings about short and broad keys; none, no such warnings.
std::vector<KbProblem> checkKnowledgeBase(const std::vector<std::string>& lines,
                                          const std::vector<std::string>& commonWords = {});

}  // namespace lormika::tools
