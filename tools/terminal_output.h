#pragma once
// What lormika-kb writes to a terminal. File contents may hold control
// characters (an escape sequence, a bell, a NUL), which would act on the
// terminal rather than show: each but the line break is written as an
// escape, "\x1B" for a byte below 0x20 or DEL and "\u009B" for a C1
// control. Everything else, Cyrillic included, passes unchanged. Output to
// a pipe or a file is left raw.

#include <iosfwd>
#include <optional>
#include <streambuf>

namespace lormika::tools {

// A stream buffer that escapes what passes on to `target`.
class TerminalBuffer final : public std::streambuf {
 public:
  explicit TerminalBuffer(std::streambuf& target) : target_(target) {}

 protected:
  int_type overflow(int_type c) override;
  int sync() override;

 private:
  std::streambuf& target_;
  // The first byte of a two-byte UTF-8 sequence that may spell a C1
  // control, held until the next byte tells.
  bool pendingC2_ = false;
};

// Puts a TerminalBuffer between the stream and its buffer when `fd` is a
// terminal, for as long as this object lives.
class TerminalEscaping {
 public:
  TerminalEscaping(std::ostream& stream, int fd);
  TerminalEscaping(const TerminalEscaping&) = delete;
  TerminalEscaping& operator=(const TerminalEscaping&) = delete;
  ~TerminalEscaping();

 private:
  std::ostream& stream_;
  std::streambuf* original_ = nullptr;
  std::optional<TerminalBuffer> escaping_;
};

}  // namespace lormika::tools
