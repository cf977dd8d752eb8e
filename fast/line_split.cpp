#include "fast/line_split.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

#include "base/line_scan.h"

namespace lormika::fast {
namespace {

using line_scan::Breaks;

template <line_scan::BlockScan breaksInBlock>
constexpr LineScans scansOf() {
  return {line_scan::appendLines<breaksInBlock>, line_scan::countLines<breaksInBlock>,
          line_scan::placeLines<breaksInBlock>};
}

#if defined(__x86_64__)

// Sixteen bytes at a time with SSE2, which every x86-64 processor has.
[[gnu::always_inline]] inline Breaks breaksSse2(const char* p) {
  Breaks breaks;
  const __m128i cr = _mm_set1_epi8('\r');
  const __m128i lf = _mm_set1_epi8('\n');
  for (std::ptrdiff_t i = 0; i < 4; ++i) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16 * i));
    breaks.cr |= std::uint64_t{static_cast<std::uint16_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, cr)))}
                 << 16 * i;
    breaks.lf |= std::uint64_t{static_cast<std::uint16_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, lf)))}
                 << 16 * i;
  }
  return breaks;
}

[[gnu::target("avx2")]] inline std::uint64_t bitsEqual(__m256i low, __m256i high, char c) {
  const __m256i match = _mm256_set1_epi8(c);
  return std::uint64_t{static_cast<std::uint32_t>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(low, match)))} |
         std::uint64_t{static_cast<std::uint32_t>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(high, match)))}
             << 32;
}

// Thirty-two at a time with AVX2: about a third less time per line.
[[gnu::target("avx2")]] inline Breaks breaksAvx2(const char* p) {
  const __m256i low = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
  const __m256i high = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + 32));
  return {bitsEqual(low, high, '\r'), bitsEqual(low, high, '\n')};
}

// The scans compiled for AVX2 as a whole, so that the inlined block scan
// is not called across an instruction-set boundary.
[[gnu::target("avx2")]] void appendAvx2(std::string_view text, std::vector<std::string_view>& lines) {
  line_scan::appendLines<breaksAvx2>(text, lines);
}
[[gnu::target("avx2")]] std::size_t countAvx2(std::string_view text) {
  return line_scan::countLines<breaksAvx2>(text);
}
[[gnu::target("avx2")]] void placeAvx2(std::string_view text, std::string_view* out) {
  line_scan::placeLines<breaksAvx2>(text, out);
}

LineScans vectorScans() {
  return __builtin_cpu_supports("avx2") ? LineScans{appendAvx2, countAvx2, placeAvx2} : scansOf<breaksSse2>();
}

#else

LineScans vectorScans() { return scansOf<line_scan::breaksInPlainBlock>(); }

#endif

// Below a megabyte a part costs more to hand to another thread than it
// saves.
constexpr std::size_t kLeastBytesPerPart = std::size_t{1} << 20;

// Just after the first line break at or after `from`, a CR LF taken whole:
// a part that ends there ends with its last line's break, so its lines are
// those the whole text has there.
std::size_t afterBreakFrom(std::string_view text, std::size_t from) {
  const std::size_t at = text.find_first_of("\r\n", from);
  if (at == std::string_view::npos) return text.size();
  return at + (text[at] == '\r' && at + 1 < text.size() && text[at + 1] == '\n' ? 2 : 1);
}

void splitInParts(std::string_view text, std::size_t parts, const LineScans& scans, const Accelerator& runner,
                  std::vector<std::string_view>& lines) {
  std::vector<std::string_view> pieces;
  std::size_t start = 0;
  for (std::size_t k = 1; k < parts; ++k) {
    const std::size_t end = afterBreakFrom(text, std::max(start, text.size() / parts * k));
    pieces.push_back(text.substr(start, end - start));
    start = end;
  }
  pieces.push_back(text.substr(start));

  std::vector<std::size_t> counts(parts);
  runner.runInParts(parts, [&](std::size_t k) { counts[k] = scans.count(pieces[k]); });
  std::vector<std::size_t> offsets(parts);
  std::size_t total = 0;
  for (std::size_t k = 0; k < parts; ++k) {
    offsets[k] = total;
    total += counts[k];
  }
  lines.resize(total);
  runner.runInParts(parts, [&](std::size_t k) { scans.place(pieces[k], lines.data() + offsets[k]); });
}

}  // namespace

LineScans lineScans(bool vectorInstructions) {
  return vectorInstructions ? vectorScans() : scansOf<line_scan::breaksInPlainBlock>();
}

void splitLines(std::string_view text, const LineScans& scans, const Accelerator& runner,
                std::vector<std::string_view>& lines) {
  // The runner is asked only for a large text: it may start its threads then.
  const std::size_t shares = text.size() / kLeastBytesPerPart;
  const std::size_t parts = shares < 2 ? 1 : std::min(shares, runner.parts());
  if (parts == 1) {
    lines.clear();
    scans.append(text, lines);
  } else {
    splitInParts(text, parts, scans, runner, lines);
  }
}

}  // namespace lormika::fast
