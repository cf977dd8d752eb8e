#pragma once
// The bulk of an RTF document as our own writer makes it, decoded in place:
// plain bytes, \'xx escapes with two hex digits (Windows-1251 bytes here)
// and the paragraph end "\par\r\n". The RTF reader takes everything else.
// Internal to base/: the reader and its checks use it, nothing else does.

#include <array>
#include <string_view>
#include <vector>

namespace lormika::rtf {

// Written after every paragraph. The line break is outside the text and
// keeps a following space from being taken as the control word's delimiter.
constexpr std::string_view kParagraphEnd = "\\par\r\n";

// The digit's value, -1 for any other byte.
constexpr std::array<signed char, 256> kHexValue = [] {
  std::array<signed char, 256> table{};
  for (int b = 0; b < 256; ++b) table[b] = -1;
  for (int d = 0; d < 10; ++d) table['0' + d] = static_cast<signed char>(d);
  for (int d = 0; d < 6; ++d) {
    table['a' + d] = table['A' + d] = static_cast<signed char>(10 + d);
  }
  return table;
}();

// Bytes that end a run of plain text.
constexpr std::array<bool, 256> kSpecial = [] {
  std::array<bool, 256> table{};
  table['\\'] = table['{'] = table['}'] = table['\r'] = table['\n'] = true;
  return table;
}();

// Where decoding stands. out never passes in: every character of the text
// comes from at least one byte of the document, so the text is written over
// the bytes already read.
struct TextCursor {
  const char* in;
  char* out;
  char* lineStart;  // the current line's first character, in the output
};

// Decodes from cursor.in towards end and stops before the first byte it
// does not take: a special byte that starts no escape or paragraph end, or
// an escape or paragraph end that starts in the last seven bytes. Each
// paragraph end adds the line from cursor.lineStart to lines. The bytes
// from cursor.out to cursor.in are left meaningless. Uses AVX2 where the
// processor has it, with the cursor, lines and text that
// decodeWriterTextScalar gives. REQUIRES: cursor.lineStart <= cursor.out
// <= cursor.in <= end.
void decodeWriterText(TextCursor& cursor, const char* end, std::vector<std::string_view>& lines);

// The same a byte at a time, on any processor.
void decodeWriterTextScalar(TextCursor& cursor, const char* end,
                            std::vector<std::string_view>& lines);

}  // namespace lormika::rtf
