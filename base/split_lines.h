#pragma once
// Plain text as lines: a line ends at CR LF, at a lone CR and at a lone LF,
// and a final line break adds no line.
//
// These split a byte at a time; an Accelerator (base/accelerator.h) may
// split faster, into the same lines.

#include <string>
#include <string_view>
#include <vector>

namespace lormika {

std::vector<std::string> splitLines(std::string_view text);
// The same as views into `text`, replacing the views in `lines`.
void splitLines(std::string_view text, std::vector<std::string_view>& lines);

}  // namespace lormika
