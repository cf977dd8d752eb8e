/*
 * Filters a stream byte by byte: TerminalBuffer sets up no put area, so each character written
 * reaches overflow, which passes it on or writes an escape instead. A 0xC2 byte is held until the
 * next byte or a flush decides it. TerminalEscaping swaps such a buffer into a stream that is a
 * terminal.
 */
#include "tools/terminal_output.h"

#include <unistd.h>

#include <cstdio>
#include <ostream>

namespace lormika::tools {
namespace {

bool putAll(std::streambuf& target, const char* text, std::streamsize length) {
  return target.sputn(text, length) == length;
}

}  // namespace

TerminalBuffer::int_type TerminalBuffer::overflow(int_type c) {
  if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
  const auto byte = static_cast<unsigned char>(traits_type::to_char_type(c));
  char escape[8];
  if (pendingC2_) {
    pendingC2_ = false;
    if (byte >= 0x80 && byte <= 0x9F) {
      const int length = std::snprintf(escape, sizeof escape, "\\u%04X", byte);
      return putAll(target_, escape, length) ? c : traits_type::eof();
    }
    if (!putAll(target_, "\xC2", 1)) return traits_type::eof();
  }
  if (byte == 0xC2) {
    pendingC2_ = true;
    return c;
  }
  if ((byte < 0x20 && byte != '\n') || byte == 0x7F) {
    const int length = std::snprintf(escape, sizeof escape, "\\x%02X", byte);
    return putAll(target_, escape, length) ? c : traits_type::eof();
  }
  return target_.sputc(static_cast<char>(byte)) == traits_type::eof() ? traits_type::eof() : c;
}

int TerminalBuffer::sync() {
  // A lone lead byte at a flush is no C1 control: it goes out as it is.
  if (pendingC2_) {
    pendingC2_ = false;
    if (!putAll(target_, "\xC2", 1)) return -1;
  }
  return target_.pubsync();
}

TerminalEscaping::TerminalEscaping(std::ostream& stream, int fd) : stream_(stream) {
  if (::isatty(fd) == 0) return;
  original_ = stream.rdbuf();
  stream.rdbuf(&escaping_.emplace(*original_));
}

TerminalEscaping::~TerminalEscaping() {
  if (!escaping_) return;
  // Flushing comes first, while the escaping buffer is still in place, so that a held byte goes
  // out.
  stream_.flush();
  stream_.rdbuf(original_);
}

}  // namespace lormika::tools
