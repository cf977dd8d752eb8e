#pragma once
// The bulk of an RTF document as our own writer makes it, decoded in place:
// plain bytes, \'xx escapes with two hex digits (Windows-1251 bytes here)
// and the paragraph end "\par\r\n". The RTF reader takes everything else.
// Shared by the reader and the accelerated decoder of fast/ only.

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

namespace lormika::rtf {

// Written after every paragraph. The line break is outside the text and
// keeps a following space from being taken as the control word's delimiter.
constexpr std::string_view kParagraphEnd = "\\par\r\n";

// The digit's value, -1 for any other byte.
constexpr std::array<std::int16_t, 256> kHexValue = [] {
  std::array<std::int16_t, 256> table{};
  for (int b = 0; b < 256; ++b) table[b] = -1;
  for (int d = 0; d < 10; ++d) table['0' + d] = static_cast<std::int16_t>(d);
  for (int d = 0; d < 6; ++d) {
    table['a' + d] = table['A' + d] = static_cast<std::int16_t>(10 + d);
  }
  return table;
}();

// Bytes that end a run of plain text.
constexpr std::array<bool, 256> kSpecial = [] {
  std::array<bool, 256> table{};
  table['\\'] = table['{'] = table['}'] = table['\r'] = table['\n'] = true;
  return table;
}();

// An escape or a paragraph end is taken only with this many bytes from its
// start to the end of the input: room for either in one fixed-size load.
constexpr std::ptrdiff_t kTokenRoom = 8;

// The two bytes "\\'" as the low half of a little-endian 32-bit load.
constexpr std::uint32_t kEscapeStart = '\\' | '\'' << 8;

// Where decoding stands. out never passes in: every character of the text
// comes from at least one byte of the document, so the text is written over
// the bytes already read.
struct TextCursor {
  const char* in;
  char* out;
  char* lineStart;  // the current line's first character, in the output
};

// A byte at a time from cursor.in towards end; stops before the first
// byte it does not take: a special byte that starts no escape or paragraph
// end, or an escape or paragraph end that starts in the last seven bytes.
// Each paragraph end adds the line from lineStart to lines. The bytes from
// out to p are left meaningless. Locals rather than the cursor's members
// keep the loop in registers: a store through out could alias every
// member. Inline, for the vector decoder of fast/ to go token by token
// where a block holds more than it takes.
struct WriterTextDecoder {
  const char* p;
  char* out;
  char* lineStart;
  std::vector<std::string_view>& lines;

  WriterTextDecoder(const TextCursor& cursor, std::vector<std::string_view>& lines)
      : p(cursor.in), out(cursor.out), lineStart(cursor.lineStart), lines(lines) {}

  TextCursor cursor() const { return {p, out, lineStart}; }

  void endLine(char* end) {
    lines.emplace_back(lineStart, static_cast<std::size_t>(end - lineStart));
    lineStart = end;
  }

  // One plain byte, escape or paragraph end at p. False when p holds
  // anything else. REQUIRES: kTokenRoom bytes from p.
  bool token() {
    std::uint32_t word;
    std::memcpy(&word, p, sizeof word);
    const int high = kHexValue[(word >> 16) & 0xFF];
    const int low = kHexValue[word >> 24];
    if ((word & 0xFFFF) == kEscapeStart && (high | low) >= 0) {
      *out++ = static_cast<char>(high * 16 + low);
      p += 4;
    } else if (!kSpecial[word & 0xFF]) {
      *out++ = static_cast<char>(word);
      ++p;
    } else if (std::memcmp(p, kParagraphEnd.data(), kParagraphEnd.size()) == 0) {
      p += kParagraphEnd.size();
      endLine(out);
    } else {
      return false;
    }
    return true;
  }

  // Tokens up to the end, then the plain bytes too few to hold an escape.
  void rest(const char* end) {
    while (end - p >= kTokenRoom && token()) {
    }
    while (p < end && !kSpecial[static_cast<unsigned char>(*p)]) *out++ = *p++;
  }
};

}  // namespace lormika::rtf
