#pragma once
// Line splits (base/split_lines.h) with vector instructions, and of large
// texts in parts at once. Internal to fast/: Engines chooses the scans.

#include <cstddef>
#include <string_view>
#include <vector>

#include "base/accelerator.h"

namespace lormika::fast {

// The line scans of base/line_scan.h for one block scan.
struct LineScans {
  void (*append)(std::string_view, std::vector<std::string_view>&);
  std::size_t (*count)(std::string_view);
  void (*place)(std::string_view, std::string_view*);
};

// The widest vector scans this processor has; the plain ones of base/
// without `vectorInstructions`.
LineScans lineScans(bool vectorInstructions);

// The lines of the text into `lines`, replacing them: a large text in as
// many parts as `runner` takes, each cut just after a line break near its
// share of the text, counted and then placed where its lines go.
void splitLines(std::string_view text, const LineScans& scans, const Accelerator& runner,
                std::vector<std::string_view>& lines);

}  // namespace lormika::fast
