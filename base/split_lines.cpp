/*
 * Both forms share one scanner; the copying one collects views first, then makes a string of each.
 */
#include "base/split_lines.h"

#include "base/line_scan.h"

namespace lormika {

std::vector<std::string> splitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  splitLines(text, lines);
  return {lines.begin(), lines.end()};
}

void splitLines(std::string_view text, std::vector<std::string_view>& lines) {
  // Clearing keeps the capacity for reuse.
  lines.clear();
  line_scan::appendLines<line_scan::breaksInPlainBlock>(text, lines);
}

}  // namespace lormika
