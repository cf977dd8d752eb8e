#pragma once
// Knowledge-base sources: UTF-8 files that a person keeps, expanded into the
// lines of a Base\Words.Dat. An index names the header line and the source
// files in matching order; a source file holds knowledge lines in the
// program's own syntax plus:
//   # text        a comment (a line whose first character is "#")
//   (empty line)  ignored
//   =NAME         starts the definition of block NAME, which runs to the
//                 next "=" line or the end of the file; its lines are
//                 written as follow-ups of a main line (the first at depth 1)
//   _+NAME        uses block NAME here: its lines, shifted so that its
//                 depth-1 lines take the depth of the underscores
//   K1|K2^...     several keys sharing the answers and the follow-ups:
//                 the line and its follow-ups once per key, in order
// A knowledge line never begins with "#", "=" or underscores and "+", and
// no key holds "|", so these forms do not clash with the program's lines.

#include <filesystem>
#include <string>
#include <vector>

namespace lormika::tools {

// Where a line was written: a source file and its 1-based line number.
struct SourcePlace {
  std::filesystem::path file;
  int line = 0;
};

// "FILE:LINE", the form every message about a source line begins with.
std::string describe(const SourcePlace& place);

struct SourceProblem {
  SourcePlace place;
  std::string message;  // UTF-8
};

struct BuiltKnowledge {
  // The knowledge base's lines, UTF-8, line 0 the header.
  std::vector<std::string> lines;
  // For each line, where it was written (a block's line: in its definition).
  std::vector<SourcePlace> places;
  // Faults that leave the lines unusable: nothing should be written.
  std::vector<SourceProblem> errors;
  // Doubts that do not change the lines (a block no line uses).
  std::vector<SourceProblem> warnings;
};

// Reads the index and the sources it names (paths relative to the index's
// folder) and expands them.
BuiltKnowledge buildKnowledge(const std::filesystem::path& index);

}  // namespace lormika::tools
