#pragma once
// Plain text as lines: a line ends at CR LF, at a lone CR and at a lone LF,
// and a final line break adds no line.
//
// Large texts are split on several processors at once (base/parallel_parts.h):
// the lines are the same whatever the number of parts.

#include <string>
#include <string_view>
#include <vector>

namespace lormika {

std::vector<std::string> splitLines(std::string_view text);
// The same as views into `text`, replacing the views in `lines`.
void splitLines(std::string_view text, std::vector<std::string_view>& lines);

}  // namespace lormika
