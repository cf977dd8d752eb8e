#pragma once
// The RTF form of a list of lines: one paragraph per line, code page 1251.
// The writer's output reads back line for line in LibreOffice and unrtf
// (font table with \fcharset204, a \*\generator group so that runs of spaces
// survive). The reader takes what real editors write and never fails, hangs
// or recurses on any input, and its memory beyond the text's does not grow
// with the nesting of groups.

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace lormika {

class Accelerator;

// True when the text starts with "{\rtf".
bool looksLikeRtf(std::string_view bytes);

std::string writeRtf(const std::vector<std::string>& lines);
// The same into `rtf`, replacing its content.
void writeRtf(const std::vector<std::string_view>& lines, std::string& rtf);
// The same at the start of `room`, which grows when the document needs more
// and never shrinks, so that a room that held a document as long is written
// over without being cleared first; the document is the view returned, the
// rest of the room left meaningless.
std::string_view writeRtfInto(const std::vector<std::string_view>& lines, std::string& room);
// The same, a long document written in parts at once by the accelerator.
std::string_view writeRtfInto(const std::vector<std::string_view>& lines, std::string& room,
                              const Accelerator& accelerator);
// The same for a document whose first `from` lines the room holds from an
// earlier write, which left where each of its paragraphs starts in
// `paragraphStarts`: only the lines from `from` on are written, after them.
// Leaves in `paragraphStarts` where each paragraph of this document starts,
// the trailer's start last. REQUIRES: from <= lines.size(), and for from > 0
// paragraphStarts.size() > from.
std::string_view writeRtfInto(const std::vector<std::string_view>& lines, std::string& room,
                              const Accelerator& accelerator, std::size_t from,
                              std::vector<std::size_t>& paragraphStarts);

// The paragraphs of an RTF document as Windows-1251 lines. A Unicode
// character outside the code page reads as the fallback the document gives
// for it (\ucN), "?" when it gives none. A final empty paragraph (the one
// after the last \par) is not a line. The plain way, or the accelerator's.
std::vector<std::string> readRtf(std::string_view rtf);
std::vector<std::string> readRtf(std::string_view rtf, const Accelerator& accelerator);
// The same decoded over the document's own bytes, which the text never
// outgrows: `lines` is replaced with views into `rtf`, whose other bytes
// are left meaningless.
void readRtfInPlace(std::span<char> rtf, std::vector<std::string_view>& lines,
                    const Accelerator& accelerator);

}  // namespace lormika
