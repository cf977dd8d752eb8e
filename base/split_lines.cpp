#include "base/split_lines.h"

#include <algorithm>
#include <bit>
#include <cstdint>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

#include "base/parallel_parts.h"

namespace lormika {
namespace {

// One bit for each CR and for each LF among up to 64 bytes.
struct Breaks {
  std::uint64_t cr = 0;
  std::uint64_t lf = 0;
};

// REQUIRES: n <= 64.
Breaks breaksIn(const char* p, std::size_t n) {
  Breaks breaks;
  for (std::size_t i = 0; i < n; ++i) {
    breaks.cr |= std::uint64_t{p[i] == '\r'} << i;
    breaks.lf |= std::uint64_t{p[i] == '\n'} << i;
  }
  return breaks;
}

// Calls onLine(start, end) for each line in order, block by block: a line
// ends at every CR and at every LF that does not follow a CR, so the text
// is scanned once whatever its breaks. The block scan is a parameter so
// that each processor gets the widest one it has; inlined, the loop is
// compiled for that scan's instruction set.
template <Breaks (*breaksInBlock)(const char*), class OnLine>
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
template <Breaks (*breaksInBlock)(const char*)>
[[gnu::always_inline]] inline std::size_t countLinesOf(std::string_view text) {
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

template <Breaks (*breaksInBlock)(const char*)>
[[gnu::always_inline]] inline void appendLines(std::string_view text, std::vector<std::string_view>& lines) {
  forEachLine<breaksInBlock>(text, [&](std::size_t start, std::size_t end) {
    lines.emplace_back(text.data() + start, end - start);
  });
}

// REQUIRES: `out` has room for every line of the text.
template <Breaks (*breaksInBlock)(const char*)>
[[gnu::always_inline]] inline void placeLines(std::string_view text, std::string_view* out) {
  forEachLine<breaksInBlock>(text, [&](std::size_t start, std::size_t end) {
    *out++ = std::string_view(text.data() + start, end - start);
  });
}

#if defined(__x86_64__)

// Sixteen bytes at a time with SSE2, which every x86-64 processor has.
[[gnu::always_inline]] inline Breaks breaksSse2(const char* p) {
  Breaks breaks;
  const __m128i cr = _mm_set1_epi8('\r');
  const __m128i lf = _mm_set1_epi8('\n');
  for (int i = 0; i < 4; ++i) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16 * i));
    breaks.cr |= std::uint64_t{static_cast<std::uint16_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, cr)))} << 16 * i;
    breaks.lf |= std::uint64_t{static_cast<std::uint16_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, lf)))} << 16 * i;
  }
  return breaks;
}

[[gnu::target("avx2")]] inline std::uint64_t bitsEqual(__m256i low, __m256i high, char c) {
  const __m256i match = _mm256_set1_epi8(c);
  return std::uint64_t{static_cast<std::uint32_t>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(low, match)))} |
         std::uint64_t{static_cast<std::uint32_t>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(high, match)))} << 32;
}

// Thirty-two at a time with AVX2: about a third less time per line.
[[gnu::target("avx2")]] inline Breaks breaksAvx2(const char* p) {
  const __m256i low = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
  const __m256i high = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + 32));
  return {bitsEqual(low, high, '\r'), bitsEqual(low, high, '\n')};
}

// The line scans for this processor, chosen once.
struct LineScans {
  void (*append)(std::string_view, std::vector<std::string_view>&);
  std::size_t (*count)(std::string_view);
  void (*place)(std::string_view, std::string_view*);
};

[[gnu::target("avx2")]] void appendAvx2(std::string_view text, std::vector<std::string_view>& lines) {
  appendLines<breaksAvx2>(text, lines);
}
[[gnu::target("avx2")]] std::size_t countAvx2(std::string_view text) { return countLinesOf<breaksAvx2>(text); }
[[gnu::target("avx2")]] void placeAvx2(std::string_view text, std::string_view* out) {
  placeLines<breaksAvx2>(text, out);
}

void appendSse2(std::string_view text, std::vector<std::string_view>& lines) { appendLines<breaksSse2>(text, lines); }
std::size_t countSse2(std::string_view text) { return countLinesOf<breaksSse2>(text); }
void placeSse2(std::string_view text, std::string_view* out) { placeLines<breaksSse2>(text, out); }

const LineScans& lineScans() {
  static const LineScans scans = __builtin_cpu_supports("avx2") ? LineScans{appendAvx2, countAvx2, placeAvx2}
                                                                 : LineScans{appendSse2, countSse2, placeSse2};
  return scans;
}

#else

Breaks breaksInBlock(const char* p) { return breaksIn(p, 64); }

void appendPortable(std::string_view text, std::vector<std::string_view>& lines) {
  appendLines<breaksInBlock>(text, lines);
}
std::size_t countPortable(std::string_view text) { return countLinesOf<breaksInBlock>(text); }
void placePortable(std::string_view text, std::string_view* out) { placeLines<breaksInBlock>(text, out); }

const LineScans& lineScans() {
  static const LineScans scans{appendPortable, countPortable, placePortable};
  return scans;
}

#endif

// Below a megabyte a part costs more to hand to another thread than it
// saves.
constexpr std::size_t kLeastBytesPerPart = std::size_t{1} << 20;

std::size_t partsFor(std::size_t size) {
  const std::size_t shares = size / kLeastBytesPerPart;
  return shares < 2 ? 1 : std::min(shares, parallelParts());
}

// Just after the first line break at or after `from`, a CR LF taken whole:
// a part that ends there ends with its last line's break, so its lines are
// those the whole text has there.
std::size_t afterBreakFrom(std::string_view text, std::size_t from) {
  const std::size_t at = text.find_first_of("\r\n", from);
  if (at == std::string_view::npos) return text.size();
  return at + (text[at] == '\r' && at + 1 < text.size() && text[at + 1] == '\n' ? 2 : 1);
}

// Each part is counted, and then placed where its lines go in `lines`.
void splitInParts(std::string_view text, std::size_t parts, std::vector<std::string_view>& lines) {
  const LineScans& scans = lineScans();
  std::vector<std::string_view> pieces;
  std::size_t start = 0;
  for (std::size_t k = 1; k < parts; ++k) {
    const std::size_t end = afterBreakFrom(text, std::max(start, text.size() / parts * k));
    pieces.push_back(text.substr(start, end - start));
    start = end;
  }
  pieces.push_back(text.substr(start));

  std::vector<std::size_t> counts(parts);
  runInParts(parts, [&](std::size_t k) { counts[k] = scans.count(pieces[k]); });
  std::vector<std::size_t> offsets(parts);
  std::size_t total = 0;
  for (std::size_t k = 0; k < parts; ++k) {
    offsets[k] = total;
    total += counts[k];
  }
  lines.resize(total);
  runInParts(parts, [&](std::size_t k) { scans.place(pieces[k], lines.data() + offsets[k]); });
}

}  // namespace

std::vector<std::string> splitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  splitLines(text, lines);
  return {lines.begin(), lines.end()};
}

void splitLines(std::string_view text, std::vector<std::string_view>& lines) {
  const std::size_t parts = partsFor(text.size());
  if (parts == 1) {
    lines.clear();
    lineScans().append(text, lines);
  } else {
    splitInParts(text, parts, lines);
  }
}

}  // namespace lormika
