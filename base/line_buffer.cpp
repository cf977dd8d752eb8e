#include "base/line_buffer.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <span>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "base/failure.h"
#include "base/file_io.h"
#include "base/rtf.h"

namespace lormika {

std::vector<std::string> splitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  splitLines(text, lines);
  return {lines.begin(), lines.end()};
}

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

// The same for 64 bytes, sixteen at a time with SSE2, which every x86-64
// processor has.
Breaks breaksInBlock(const char* p) {
#if defined(__SSE2__)
  Breaks breaks;
  const __m128i cr = _mm_set1_epi8('\r');
  const __m128i lf = _mm_set1_epi8('\n');
  for (int i = 0; i < 4; ++i) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16 * i));
    breaks.cr |= std::uint64_t{static_cast<std::uint16_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, cr)))} << 16 * i;
    breaks.lf |= std::uint64_t{static_cast<std::uint16_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, lf)))} << 16 * i;
  }
  return breaks;
#else
  return breaksIn(p, 64);
#endif
}

}  // namespace

// Block by block: a line ends at every CR and at every LF that does not
// follow a CR, so the text is scanned once whatever its breaks.
void splitLines(std::string_view text, std::vector<std::string_view>& lines) {
  lines.clear();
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
      lines.emplace_back(data + start, end - start);
      start = end + 1;
      if (data[end] == '\r' && start < size && data[start] == '\n') ++start;
    }
  }
  if (start < size) lines.emplace_back(data + start, size - start);
}

LineBuffer::LineBuffer(const LineBuffer& other) { copyLines(other.lines_); }

LineBuffer& LineBuffer::operator=(const LineBuffer& other) {
  if (this != &other) copyLines(other.lines_);
  return *this;
}

void LineBuffer::load(const WorkingFolder& folder, std::string_view name) {
  loadFile(folder.resolve(name), name);
}

void LineBuffer::loadFile(const std::filesystem::path& file, std::string_view name) { read(file, name, true); }

void LineBuffer::loadPlain(const WorkingFolder& folder, std::string_view name) {
  read(folder.resolve(name), name, false);
}

void LineBuffer::read(const std::filesystem::path& file, std::string_view name, bool rtfAccepted) {
  const auto bytes = readWholeFileInto(file, spare_);
  if (!bytes) throw cannotOpenFile(name);
  // Taken again after the swap: a short file's bytes stay inside the string
  // object and move, a long file's stay where they are.
  const auto offset = static_cast<std::size_t>(bytes->data() - spare_.data());
  storage_.resize(1);
  std::string& room = storage_.front();
  room.swap(spare_);
  const std::span<char> text(room.data() + offset, bytes->size());
  if (rtfAccepted && looksLikeRtf({text.data(), text.size()})) {
    readRtfInPlace(text, lines_);
  } else {
    splitLines({text.data(), text.size()}, lines_);
  }
}

void LineBuffer::save(const WorkingFolder& folder, std::string_view name) const {
  saveFile(folder.resolve(name), name);
}

void LineBuffer::saveFile(const std::filesystem::path& file, std::string_view name) const {
  writeRtf(lines_, spare_);
  if (!replaceFile(file, spare_)) throw cannotCreateFile(name);
}

void LineBuffer::append(std::string_view line) { lines_.push_back(storage_.emplace_back(line)); }

void LineBuffer::remove(int index) {
  if (index >= 0 && index < count()) lines_.erase(lines_.begin() + index);
}

void LineBuffer::clear() {
  storage_.clear();
  lines_.clear();
}

void LineBuffer::assign(const std::vector<std::string>& lines) { copyLines(lines); }

// All lines in one string, the way a load holds them.
template <class Lines>
void LineBuffer::copyLines(const Lines& lines) {
  std::string text;
  std::size_t size = 0;
  for (std::string_view line : lines) size += line.size();
  text.reserve(size);
  for (std::string_view line : lines) text += line;
  std::deque<std::string> storage;
  const char* start = storage.emplace_back(std::move(text)).data();
  std::vector<std::string_view> views;
  views.reserve(lines.size());
  for (std::string_view line : lines) {
    views.emplace_back(start, line.size());
    start += line.size();
  }
  storage_ = std::move(storage);
  lines_ = std::move(views);
}

}  // namespace lormika
