// Feeds arbitrary bytes to both loaders of LineBuffer. Besides crashes and
// hangs it checks that whatever lines the RTF reader yields, the writer's
// form of them reads back the same, and that plain lines hold no line break.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "base/line_buffer.h"
#include "base/rtf.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);

  const auto lines = lormika::readRtf(bytes);
  if (lormika::readRtf(lormika::writeRtf(lines)) != lines) std::abort();

  for (const auto& line : lormika::splitLines(bytes)) {
    if (line.find_first_of("\r\n") != std::string::npos) std::abort();
  }
  return 0;
}
