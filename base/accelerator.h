#pragma once
// The bulk work that large texts cost: splitting a text into lines,
// decoding the text of an RTF document, and scans run in parts. This class
// does it the plain way, a byte at a time on the calling thread; the one a
// platform owns (fast/engines.h) does it with vector instructions and on
// several processors at once, with the same results. Loads from a working
// folder go the way of the accelerator the folder was given.

#include <cstddef>
#include <functional>
#include <string_view>
#include <vector>

namespace lormika {

namespace rtf {
struct TextCursor;
}

class Accelerator {
 public:
  Accelerator() = default;
  Accelerator(const Accelerator&) = delete;
  Accelerator& operator=(const Accelerator&) = delete;
  virtual ~Accelerator() = default;

  // How many parts a run takes at once: 1 here.
  virtual std::size_t parts() const;

  // Calls part(0) .. part(parts - 1), each once and, where there are
  // several, at the same time, and returns when all have returned. When
  // parts throw, the first exception is thrown here once all have ended.
  // One run takes place at a time; a part must not start a run of its own.
  // REQUIRES: 1 <= parts <= this->parts().
  virtual void runInParts(std::size_t parts, const std::function<void(std::size_t)>& part) const;

  // The lines of the text, as splitLines (base/split_lines.h) makes them,
  // replacing the views in `lines`.
  virtual void splitLines(std::string_view text, std::vector<std::string_view>& lines) const;

  // The RTF reader's step through the bulk of a document: decodes from
  // cursor.in towards end and stops where rtf::WriterTextDecoder::rest
  // (base/rtf_text.h) stops, with the cursor, lines and text it gives.
  // REQUIRES: cursor.lineStart <= cursor.out <= cursor.in <= end.
  virtual void decodeWriterText(rtf::TextCursor& cursor, const char* end,
                                std::vector<std::string_view>& lines) const;
};

}  // namespace lormika
