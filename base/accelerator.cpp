/*
 * Does the bulk text work on the calling thread, through the plain line splitter and RTF decoder.
 */
#include "base/accelerator.h"

#include "base/rtf_text.h"
#include "base/split_lines.h"

namespace lormika {

std::size_t Accelerator::parts() const { return 1; }

// The count can only be 1 here, so part 0 is the whole run.
void Accelerator::runInParts(std::size_t, const std::function<void(std::size_t)>& part) const { part(0); }

void Accelerator::splitLines(std::string_view text, std::vector<std::string_view>& lines) const {
  // Qualified, since the bare name would find this member and recurse.
  lormika::splitLines(text, lines);
}

void Accelerator::decodeWriterText(rtf::TextCursor& cursor, const char* end,
                                   std::vector<std::string_view>& lines) const {
  rtf::WriterTextDecoder decoder(cursor, lines);
  decoder.rest(end);
  cursor = decoder.cursor();
}

}  // namespace lormika
