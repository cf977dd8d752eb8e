#pragma once
// The line scan of splitLines (base/split_lines.h), 64 bytes a block: a
// line ends at every CR and at every LF that does not follow a CR, so the
// text is scanned once whatever its breaks. How a block's breaks are found
// is a parameter; base/ finds them a byte at a time, fast/ with vector
// instructions, and inlined the scan is compiled for that block scan's
// instruction set. Shared by base/ and fast/ only.

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace lormika::line_scan {

// One bit for each CR and for each LF among up to 64 bytes.
struct Breaks {
  std::uint64_t cr = 0;
  std::uint64_t lf = 0;
};

// REQUIRES: n <= 64.
inline Breaks breaksIn(const char* p, std::size_t n) {
  Breaks breaks;
  for (std::size_t i = 0; i < n; ++i) {
    breaks.cr |= static_cast<std::uint64_t>(p[i] == '\r') << i;
    breaks.lf |= static_cast<std::uint64_t>(p[i] == '\n') << i;
  }
  return breaks;
}

// The plain block scan.
inline Breaks breaksInPlainBlock(const char* p) { return breaksIn(p, 64); }

using BlockScan = Breaks (*)(const char*);

// Calls onLine(start, end) for each line in order.
template <BlockScan breaksInBlock, class OnLine>
[[gnu::always_inline]] inline void forEachLine(std::string_view text, OnLine&& onLine) {
  const char* const data = text.data();
  const std::size_t size = text.size();
  std::size_t start = 0;
  std::uint64_t crBefore = 0;  // the last byte of the previous block was a CR
  for (std::size_t block = 0; block < size; block += 64) {
    const std::size_t n = std::min<std::size_t>(64, size - block);
    const Breaks breaks = n == 64 ? breaksInBlock(data + block) : breaksIn(data + block, n);
    std::uint64_t ends = breaks.cr | (breaks.lf & ~(breaks.cr << 1 | crBefore));
    crBefore = breaks.cr >> 63;
    for (; ends != 0; ends &= ends - 1) {
      const std::size_t end = block + static_cast<std::size_t>(std::countr_zero(ends));
      onLine(start, end);
      start = end + 1;
      if (data[end] == '\r' && start < size && data[start] == '\n') ++start;
    }
  }
  if (start < size) onLine(start, size);
}

// The number of lines, from the breaks alone.
template <BlockScan breaksInBlock>
[[gnu::always_inline]] inline std::size_t countLines(std::string_view text) {
  const char* const data = text.data();
  const std::size_t size = text.size();
  std::size_t count = 0;
  std::uint64_t crBefore = 0;
  std::uint64_t lastEnd = 0;  // one past the last break byte that ended a line, or 0
  for (std::size_t block = 0; block < size; block += 64) {
    const std::size_t n = std::min<std::size_t>(64, size - block);
    const Breaks breaks = n == 64 ? breaksInBlock(data + block) : breaksIn(data + block, n);
    const std::uint64_t all = breaks.cr | breaks.lf;
    const std::uint64_t ends = breaks.cr | (breaks.lf & ~(breaks.cr << 1 | crBefore));
    crBefore = breaks.cr >> 63;
    count += static_cast<std::size_t>(std::popcount(ends));
    if (all != 0) lastEnd = block + 64 - static_cast<std::size_t>(std::countl_zero(all));
  }
  // Text after the last break is one line more.
  return count + (lastEnd < size ? 1 : 0);
}

template <BlockScan breaksInBlock>
[[gnu::always_inline]] inline void appendLines(std::string_view text, std::vector<std::string_view>& lines) {
  forEachLine<breaksInBlock>(text, [&](std::size_t start, std::size_t end) {
    lines.emplace_back(text.data() + start, end - start);
  });
}

// REQUIRES: `out` has room for every line of the text.
template <BlockScan breaksInBlock>
[[gnu::always_inline]] inline void placeLines(std::string_view text, std::string_view* out) {
  forEachLine<breaksInBlock>(text, [&](std::size_t start, std::size_t end) {
    *out++ = std::string_view(text.data() + start, end - start);
  });
}

}  // namespace lormika::line_scan
