// Feeds arbitrary bytes to both loaders of LineBuffer. Besides crashes and
// hangs it checks that whatever lines the RTF reader yields, the writer's
// form of them reads back the same, that the accelerator's vector decoder
// of plain text agrees with the plain one, and that plain lines hold no
// line break.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "base/accelerator.h"
#include "base/line_buffer.h"
#include "base/rtf.h"
#include "base/rtf_text.h"
#include "fast/engines.h"

namespace {

struct Decoded {
  std::ptrdiff_t in;
  std::ptrdiff_t out;
  std::vector<std::string> lines;
  std::string text;

  bool operator==(const Decoded&) const = default;
};

// Decodes the bytes from `skip` on, as if those before had been read and
// given no text yet.
Decoded decode(const lormika::Accelerator& accelerator, std::string_view bytes, std::size_t skip) {
  std::string buffer(bytes);
  char* const begin = buffer.data();
  lormika::rtf::TextCursor cursor{begin + skip, begin, begin};
  std::vector<std::string_view> lines;
  accelerator.decodeWriterText(cursor, begin + buffer.size(), lines);
  return {
      cursor.in - begin, cursor.out - begin, {lines.begin(), lines.end()}, std::string(begin, cursor.out)};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);

  const auto lines = lormika::readRtf(bytes);
  if (lormika::readRtf(lormika::writeRtf(lines)) != lines) std::abort();

  // Anywhere in the input, so that the decoders also start inside a
  // document's text.
  const std::size_t skip = size < 2 ? 0 : (data[0] | data[1] << 8) % (size + 1);
  const lormika::fast::Engines vectors({.vectorInstructions = true, .parts = 1});
  const lormika::Accelerator plain;
  if (decode(vectors, bytes, skip) != decode(plain, bytes, skip)) std::abort();

  for (const auto& line : lormika::splitLines(bytes)) {
    if (line.find_first_of("\r\n") != std::string::npos) std::abort();
  }
  return 0;
}
