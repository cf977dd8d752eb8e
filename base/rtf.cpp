#include "base/rtf.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <map>
#include <optional>

#include "base/accelerator.h"
#include "base/cp1251.h"
#include "base/rtf_text.h"

namespace lormika {
namespace {

using rtf::kHexValue;
using rtf::kParagraphEnd;
using rtf::kSpecial;

constexpr std::string_view kRtfStart = "{\\rtf";

// \fcharset204 makes readers take \'xx as Windows-1251 whatever font they
// pick; without the generator group LibreOffice splits runs of spaces.
constexpr std::string_view kHeader =
    "{\\rtf1\\ansi\\ansicpg1251\\deff0{\\fonttbl{\\f0\\fnil\\fcharset204 Arial;}}"
    "{\\*\\generator Lormika;}\\viewkind4\\uc1\\pard\\plain\\f0\\fs20 ";
constexpr std::string_view kTrailer = "}";

// Up to seven bytes of text and, in the eighth, their length, as one word:
// the writer stores a fixed eight bytes per character from a register and
// moves on by the length.
using Escape = std::uint64_t;
constexpr std::size_t kLongestEscape = 5;

constexpr Escape escape(std::initializer_list<char> text) {
  std::array<char, sizeof(Escape)> bytes{};
  std::copy(text.begin(), text.end(), bytes.begin());
  bytes.back() = static_cast<char>(text.size());
  return std::bit_cast<Escape>(bytes);
}

constexpr std::size_t escapeLength(Escape e) {
  return std::endian::native == std::endian::little ? e >> 56 : e & 0xFF;
}

// What each byte of a line becomes in the document: RTF specials and
// control characters are escaped, and so is every byte of the upper half,
// because a reader would take a raw one in its own code page.
constexpr std::array<Escape, 256> kEscapes = [] {
  constexpr char hex[] = "0123456789abcdef";
  std::array<Escape, 256> table{};
  for (int b = 0; b < 256; ++b) {
    const char c = static_cast<char>(b);
    if (c == '\\' || c == '{' || c == '}') {
      table[b] = escape({'\\', c});
    } else if (c == '\t') {
      table[b] = escape({'\\', 't', 'a', 'b', ' '});
    } else if (b < 0x20 || b >= 0x7F) {
      table[b] = escape({'\\', '\'', hex[b >> 4], hex[b & 15]});
    } else {
      table[b] = escape({c});
    }
  }
  return table;
}();
static_assert(escapeLength(kEscapes['\t']) == kLongestEscape);

// Groups whose text is not part of the document's paragraphs: tables,
// document properties, pictures and objects, headers and footers, notes,
// field instructions, list numbering text.
constexpr std::string_view kSkippedDestinations[] = {
    "annotation",
    "atnauthor",
    "atndate",
    "atnid",
    "atnparent",
    "atnref",
    "atntime",
    "author",
    "background",
    "bkmkend",
    "bkmkstart",
    "buptim",
    "colorschememapping",
    "colortbl",
    "comment",
    "company",
    "creatim",
    "datafield",
    "datastore",
    "doccomm",
    "docvar",
    "falt",
    "ffname",
    "file",
    "filetbl",
    "fldinst",
    "fontemb",
    "fontfile",
    "footer",
    "footerf",
    "footerl",
    "footerr",
    "footnote",
    "formfield",
    "ftncn",
    "ftnsep",
    "ftnsepc",
    "generator",
    "header",
    "headerf",
    "headerl",
    "headerr",
    "info",
    "keywords",
    "latentstyles",
    "listoverridetable",
    "listtable",
    "listtext",
    "manager",
    "nonshppict",
    "objclass",
    "objdata",
    "object",
    "operator",
    "panose",
    "pict",
    "pn",
    "pntext",
    "pntxta",
    "pntxtb",
    "printim",
    "private",
    "revtbl",
    "revtim",
    "rsidtbl",
    "rxe",
    "shp",
    "shpinst",
    "shppict",
    "shprslt",
    "stylesheet",
    "subject",
    "tc",
    "template",
    "themedata",
    "title",
    "txe",
    "userprops",
    "xe",
    "xmlnstbl",
};

constexpr bool sortedByName() {
  return std::is_sorted(std::begin(kSkippedDestinations), std::end(kSkippedDestinations));
}
static_assert(sortedByName(), "kSkippedDestinations must stay sorted for binary_search");

bool isSkippedDestination(std::string_view word) {
  return std::binary_search(std::begin(kSkippedDestinations), std::end(kSkippedDestinations), word);
}

bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Windows-1252 bytes as Windows-1251 ones, "?" where the code page has no
// such character.
const std::array<char, 256>& cp1252ToCp1251() {
  static const std::array<char, 256> table = [] {
    constexpr char16_t high[32] = {
        0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
        0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
    };
    std::array<char, 256> t{};
    for (int b = 0; b < 256; ++b) {
      const char32_t c = b >= 0x80 && b < 0xA0 ? high[b - 0x80] : static_cast<char32_t>(b);
      t[b] = cp1251FromCodePoint(c).value_or('?');
    }
    return t;
  }();
  return table;
}

// Formatting that a group inherits from its parent and loses at its end.
struct GroupState {
  bool skipped = false;
  bool inFontTable = false;
  int unicodeFallback = 1;  // \ucN: characters after \uN for readers without Unicode
  int font = -1;            // -1: the document's default font
};

// Groups nested deeper than this have no state of their own: they share
// that of the group at this depth, so a change inside one of them lasts
// until that group ends. Editors nest a few dozen groups at most, so every
// real document reads as with a state per group, and no document costs
// more than this many states (12 kB).
constexpr std::size_t kDeepestOwnState = 1000;

// One pass over the bytes with an explicit group stack of bounded size, so
// nesting depth costs neither stack frames nor memory. Every character of
// the text comes from at least one byte of the document, so the text is
// written over the bytes already read: out_ never passes p_.
class RtfReader {
 public:
  RtfReader(char* begin, const char* end, std::vector<std::string_view>& lines,
            const Accelerator& accelerator)
      : p_(begin), end_(end), out_(begin), lineStart_(begin), lines_(lines), accelerator_(accelerator) {}

  void read() {
    lines_.clear();
    while (p_ < end_ && *p_ != '{') ++p_;
    if (p_ < end_) {
      ++p_;
      readDocument();
    }
  }

 private:
  void readDocument() {
    groups_.push_back(GroupState{});
    // The document ends with its outermost group; unclosed groups end with
    // the input.
    while (p_ < end_ && !groups_.empty()) {
      switch (*p_) {
        case '{':
          ++p_;
          fallbackLeft_ = 0;
          if (groups_.size() <= kDeepestOwnState) {
            groups_.push_back(groups_.back());
          } else {
            ++sharedGroups_;
          }
          break;
        case '}':
          ++p_;
          fallbackLeft_ = 0;
          if (sharedGroups_ > 0) {
            --sharedGroups_;
          } else {
            groups_.pop_back();
          }
          break;
        case '\\':
          if (inPlainText()) writerText();
          // Anything but a well-formed \'xx or the writer's paragraph end is
          // left for the general path.
          if (p_ < end_ && *p_ == '\\') {
            ++p_;
            controlSequence();
          }
          break;
        case '\r':
        case '\n':
          ++p_;
          break;
        default:
          if (inPlainText()) {
            writerText();
          } else {
            textRun();
          }
      }
    }
    if (out_ != lineStart_) storeLine();
  }

  GroupState& state() { return groups_.back(); }

  bool inPlainText() { return fallbackLeft_ == 0 && !documentIsLatin_ && !state().skipped; }

  // The bulk of any document and all of the writer's, without the general
  // dispatch. REQUIRES: inPlainText().
  void writerText() {
    rtf::TextCursor cursor{p_, out_, lineStart_};
    accelerator_.decodeWriterText(cursor, end_, lines_);
    p_ = cursor.in;
    out_ = cursor.out;
    lineStart_ = cursor.lineStart;
  }

  void textRun() {
    const char* run = p_;
    while (p_ < end_ && !kSpecial[static_cast<unsigned char>(*p_)]) ++p_;
    std::size_t length = static_cast<std::size_t>(p_ - run);
    const std::size_t dropped = std::min<std::size_t>(length, fallbackLeft_);
    fallbackLeft_ -= static_cast<int>(dropped);
    if (!state().skipped) {
      std::memmove(out_, run + dropped, length - dropped);
      out_ += length - dropped;
    }
  }

  void emit(char c) {
    if (fallbackLeft_ > 0) {
      --fallbackLeft_;
    } else if (!state().skipped) {
      *out_++ = c;
    }
  }

  void endParagraph() {
    fallbackLeft_ = 0;
    if (!state().skipped) storeLine();
  }

  void storeLine() {
    lines_.emplace_back(lineStart_, static_cast<std::size_t>(out_ - lineStart_));
    lineStart_ = out_;
  }

  void controlSequence() {
    if (p_ == end_) return;
    const char c = *p_;
    if (isLetter(c)) {
      controlWord();
      return;
    }
    ++p_;
    switch (c) {
      case '\'':
        hexByte();
        break;
      case '\\':
      case '{':
      case '}':
        emit(c);
        break;
      case '~':
        emit('\xA0');
        break;
      case '_':
        emit('-');
        break;
      case '*':
        state().skipped = true;
        break;
      case '\r':
      case '\n':
        endParagraph();
        break;
      default:
        break;  // \- optional hyphen, \: index subentry, and unknown symbols
    }
  }

  void hexByte() {
    if (end_ - p_ < 2) {
      p_ = end_;
      return;
    }
    const int high = kHexValue[static_cast<unsigned char>(p_[0])];
    const int low = kHexValue[static_cast<unsigned char>(p_[1])];
    if (high < 0 || low < 0) return;
    p_ += 2;
    const auto byte = static_cast<unsigned char>(high * 16 + low);
    emit(documentIsLatin_ && fontUsesDocumentCodePage() ? cp1252ToCp1251()[byte] : static_cast<char>(byte));
  }

  // \'xx is in the code page of the font's charset: 204 is Windows-1251,
  // and 0 and 1 mean the document's \ansicpg. Only 1252 is told apart;
  // other code pages are read as Windows-1251, the program's own.
  bool fontUsesDocumentCodePage() {
    const auto it = fontCharsets_.find(state().font < 0 ? defaultFont_ : state().font);
    return it == fontCharsets_.end() || it->second == 0 || it->second == 1;
  }

  void controlWord() {
    const char* name = p_;
    while (p_ < end_ && isLetter(*p_)) ++p_;
    const std::string_view word(name, static_cast<std::size_t>(p_ - name));

    bool negative = false;
    if (end_ - p_ >= 2 && *p_ == '-' && isDigit(p_[1])) {
      negative = true;
      ++p_;
    }
    long long parameter = 0;
    while (p_ < end_ && isDigit(*p_)) {
      // Clamped so that no digit string overflows.
      if (parameter < 1'000'000'000) parameter = parameter * 10 + (*p_ - '0');
      ++p_;
    }
    if (negative) parameter = -parameter;
    if (p_ < end_ && *p_ == ' ') ++p_;

    apply(word, parameter);
  }

  void apply(std::string_view word, long long parameter) {
    if (word == "par" || word == "line" || word == "sect" || word == "cell" || word == "nestcell") {
      endParagraph();
    } else if (word == "tab") {
      emit('\t');
    } else if (word == "u") {
      unicodeCharacter(parameter);
    } else if (word == "uc") {
      state().unicodeFallback = static_cast<int>(std::clamp(parameter, 0LL, 1000LL));
    } else if (word == "bin") {
      // Binary data counts as one character of a Unicode fallback.
      const long long size = std::clamp<long long>(parameter, 0, end_ - p_);
      p_ += size;
      if (fallbackLeft_ > 0) --fallbackLeft_;
    } else if (word == "f") {
      if (state().inFontTable) {
        fontBeingDefined_ = static_cast<int>(parameter);
      } else {
        state().font = static_cast<int>(parameter);
      }
    } else if (word == "fcharset") {
      if (state().inFontTable) fontCharsets_[fontBeingDefined_] = static_cast<int>(parameter);
    } else if (word == "plain") {
      state().font = -1;
    } else if (word == "deff") {
      defaultFont_ = static_cast<int>(parameter);
    } else if (word == "ansicpg") {
      documentIsLatin_ = parameter == 1252;
    } else if (word == "fonttbl") {
      state().skipped = true;
      state().inFontTable = true;
    } else if (const char c = namedCharacter(word)) {
      emit(c);
    } else if (isSkippedDestination(word)) {
      state().skipped = true;
    }
  }

  static char namedCharacter(std::string_view word) {
    static constexpr struct {
      std::string_view word;
      char c;
    } kNamed[] = {
        {"emdash", '\x97'}, {"endash", '\x96'},    {"bullet", '\x95'},    {"lquote", '\x91'},
        {"rquote", '\x92'}, {"ldblquote", '\x93'}, {"rdblquote", '\x94'}, {"emspace", ' '},
        {"enspace", ' '},   {"qmspace", ' '},
    };
    for (const auto& named : kNamed) {
      if (named.word == word) return named.c;
    }
    return 0;
  }

  // \uN is a signed 16-bit value. A character the code page lacks is read
  // as its fallback, the \ucN characters that follow it, or as "?" when it
  // has none; a character beyond the first plane comes as two surrogates,
  // and the first one's fallback stands for both.
  void unicodeCharacter(long long parameter) {
    const long long code = parameter < 0 ? parameter + 65536 : parameter;
    const int fallback = state().unicodeFallback;
    fallbackLeft_ = 0;
    if (code >= 0xDC00 && code <= 0xDFFF) {
      fallbackLeft_ = fallback;
      return;
    }
    const bool inPlane = code >= 0 && code <= 0xFFFF && !(code >= 0xD800 && code <= 0xDBFF);
    if (const auto c = inPlane ? cp1251FromCodePoint(static_cast<char32_t>(code)) : std::nullopt) {
      emit(*c);
      fallbackLeft_ = fallback;
    } else if (fallback == 0) {
      emit('?');
    }
  }

  const char* p_;
  const char* const end_;
  char* out_;
  char* lineStart_;
  // The document's group and the groups within it, the deepest last; the
  // last one is shared by sharedGroups_ more when the stack is full.
  std::vector<GroupState> groups_;
  std::size_t sharedGroups_ = 0;
  std::vector<std::string_view>& lines_;
  const Accelerator& accelerator_;
  int fallbackLeft_ = 0;
  bool documentIsLatin_ = false;
  int defaultFont_ = 0;
  int fontBeingDefined_ = 0;
  std::map<int, int> fontCharsets_;
};

}  // namespace

bool looksLikeRtf(std::string_view bytes) { return bytes.starts_with(kRtfStart); }

namespace {

// How long each byte's escape is, for the size pass.
constexpr std::array<std::uint8_t, 256> kEscapeLengths = [] {
  std::array<std::uint8_t, 256> lengths{};
  for (std::size_t b = 0; b < lengths.size(); ++b)
    lengths[b] = static_cast<std::uint8_t>(escapeLength(kEscapes[b]));
  return lengths;
}();

// Writes the line's paragraph at `out` and returns its end. Every byte but
// the last is stored as a fixed eight bytes; the last is stored as long as
// it is, so that nothing is written past the paragraph's end and parts of a
// document can be written side by side.
char* putParagraph(std::string_view line, char* out) {
  if (!line.empty()) {
    for (char c : line.substr(0, line.size() - 1)) {
      const Escape e = kEscapes[static_cast<unsigned char>(c)];
      std::memcpy(out, &e, sizeof e);
      out += escapeLength(e);
    }
    const Escape last = kEscapes[static_cast<unsigned char>(line.back())];
    std::memcpy(out, &last, escapeLength(last));
    out += escapeLength(last);
  }
  return std::copy(kParagraphEnd.begin(), kParagraphEnd.end(), out);
}

template <class Lines>
std::size_t paragraphsSize(const Lines& lines, std::size_t from, std::size_t to) {
  std::size_t size = 0;
  for (std::size_t i = from; i < to; ++i) {
    std::string_view line = lines[i];
    for (char c : line) size += kEscapeLengths[static_cast<unsigned char>(c)];
    size += kParagraphEnd.size();
  }
  return size;
}

// One pass at the start of the string, growing it as it goes but never
// shrinking it, so that a string that held a document before takes the next
// one in the room it has without clearing it first. Returns the length.
template <class Lines>
std::size_t writeLines(const Lines& lines, std::string& rtf) {
  std::size_t used = 0;
  // Room for `size` more bytes.
  auto room = [&](std::size_t size) {
    const std::size_t needed = used + size;
    if (rtf.size() < needed) rtf.resize(std::max(needed, 2 * rtf.size()));
    return rtf.data() + used;
  };
  auto put = [](std::string_view s, char* out) { return std::copy(s.begin(), s.end(), out); };
  used = static_cast<std::size_t>(put(kHeader, room(kHeader.size())) - rtf.data());
  for (std::string_view line : lines) {
    char* out = room(line.size() * kLongestEscape + kParagraphEnd.size());
    used = static_cast<std::size_t>(putParagraph(line, out) - rtf.data());
  }
  return static_cast<std::size_t>(put(kTrailer, room(kTrailer.size())) - rtf.data());
}

// Below this many lines a document is written in one part on the calling
// thread: starting the parts would cost more than it saves.
constexpr std::size_t kLeastLinesInParts = 8192;

// Lines from `from` on, written after the paragraphs of the lines before
// it, which the room holds, in parts at once: each part measures its share
// of the lines, then writes them where the shares before it end. Records
// where each paragraph starts in `starts`, the trailer's start last.
std::size_t writeLinesInParts(const std::vector<std::string_view>& lines, std::size_t from, std::string& rtf,
                              std::vector<std::size_t>& starts, const Accelerator& accelerator) {
  starts.resize(lines.size() + 1);
  if (from == 0) starts[0] = kHeader.size();
  const std::size_t count = lines.size() - from;
  const std::size_t parts =
      std::max<std::size_t>(1, std::min(accelerator.parts(), count / kLeastLinesInParts));
  auto first = [&](std::size_t part) { return from + count * part / parts; };
  std::vector<std::size_t> partStarts(parts + 1);
  accelerator.runInParts(
      parts, [&](std::size_t k) { partStarts[k + 1] = paragraphsSize(lines, first(k), first(k + 1)); });
  partStarts[0] = starts[from];
  for (std::size_t k = 1; k <= parts; ++k) partStarts[k] += partStarts[k - 1];
  const std::size_t size = partStarts[parts] + kTrailer.size();
  if (rtf.size() < size) rtf.resize(std::max(size, 2 * rtf.size()));
  char* const out = rtf.data();
  if (from == 0) std::copy(kHeader.begin(), kHeader.end(), out);
  accelerator.runInParts(parts, [&](std::size_t k) {
    char* at = out + partStarts[k];
    for (std::size_t i = first(k); i < first(k + 1); ++i) {
      starts[i] = static_cast<std::size_t>(at - out);
      at = putParagraph(lines[i], at);
    }
  });
  starts[lines.size()] = partStarts[parts];
  std::copy(kTrailer.begin(), kTrailer.end(), out + partStarts[parts]);
  return size;
}

}  // namespace

std::string writeRtf(const std::vector<std::string>& lines) {
  std::string rtf;
  rtf.resize(writeLines(lines, rtf));
  return rtf;
}

void writeRtf(const std::vector<std::string_view>& lines, std::string& rtf) {
  // Grown to the room it has first, so that it grows no more while written.
  rtf.resize(rtf.capacity());
  rtf.resize(writeLines(lines, rtf));
}

std::string_view writeRtfInto(const std::vector<std::string_view>& lines, std::string& room) {
  const Accelerator plain;
  return writeRtfInto(lines, room, plain);
}

std::string_view writeRtfInto(const std::vector<std::string_view>& lines, std::string& room,
                              const Accelerator& accelerator) {
  std::vector<std::size_t> starts;
  return writeRtfInto(lines, room, accelerator, 0, starts);
}

std::string_view writeRtfInto(const std::vector<std::string_view>& lines, std::string& room,
                              const Accelerator& accelerator, std::size_t from,
                              std::vector<std::size_t>& paragraphStarts) {
  // Written first: the room may move as it grows.
  const std::size_t size = writeLinesInParts(lines, from, room, paragraphStarts, accelerator);
  return {room.data(), size};
}

std::vector<std::string> readRtf(std::string_view rtf) {
  const Accelerator plain;
  return readRtf(rtf, plain);
}

std::vector<std::string> readRtf(std::string_view rtf, const Accelerator& accelerator) {
  std::string text(rtf);
  std::vector<std::string_view> lines;
  readRtfInPlace(text, lines, accelerator);
  return {lines.begin(), lines.end()};
}

void readRtfInPlace(std::span<char> rtf, std::vector<std::string_view>& lines,
                    const Accelerator& accelerator) {
  RtfReader(rtf.data(), rtf.data() + rtf.size(), lines, accelerator).read();
}

}  // namespace lormika
