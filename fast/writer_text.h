#pragma once
// The RTF reader's plain-text step (Accelerator::decodeWriterText) with
// AVX2: 64 bytes a step, for the same cursor, lines and text as the plain
// decoder of base/rtf_text.h. Internal to fast/: Engines chooses it.

#include <string_view>
#include <vector>

namespace lormika::rtf {
struct TextCursor;
}

namespace lormika::fast {

using WriterTextDecode = void (*)(rtf::TextCursor& cursor, const char* end,
                                  std::vector<std::string_view>& lines);

// The vector decoder, or nullptr when this processor lacks AVX2, BMI1, BMI2
// or POPCNT.
WriterTextDecode vectorWriterTextDecoder();

}  // namespace lormika::fast
