// Turns one UTF-8 text of the working folder into the form the programs read:
// Windows-1251, every line ended by CR LF (the last one too), no byte order
// mark. A line may end in the source with LF, CR LF or CR alone, as the
// programs' own reader accepts. A character that the code page cannot hold
// stops the build with the file and line, so no text ships with a letter
// silently replaced. Nothing is written unless the whole file converts.
//
// Usage: convert_text INPUT OUTPUT

#include "base/cp1251.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>

namespace {

struct DecodedCharacter {
  char32_t codePoint;
  std::size_t length;
};

// The first character of a non-empty UTF-8 text, or nothing when its bytes
// are not a well-formed sequence (overlong forms and surrogates included).
std::optional<DecodedCharacter> decodeFirst(std::string_view text) {
  const auto lead = static_cast<unsigned char>(text[0]);
  if (lead < 0x80) return DecodedCharacter{lead, 1};
  std::size_t length = 0;
  char32_t codePoint = 0;
  char32_t smallest = 0;  // below it, the sequence is an overlong form
  if ((lead & 0xE0) == 0xC0) {
    length = 2;
    codePoint = lead & 0x1F;
    smallest = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3;
    codePoint = lead & 0x0F;
    smallest = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4;
    codePoint = lead & 0x07;
    smallest = 0x10000;
  } else {
    return std::nullopt;
  }
  if (text.size() < length) return std::nullopt;
  for (std::size_t i = 1; i < length; ++i) {
    const auto next = static_cast<unsigned char>(text[i]);
    if ((next & 0xC0) != 0x80) return std::nullopt;
    codePoint = (codePoint << 6) | (next & 0x3F);
  }
  if (codePoint < smallest || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF)) {
    return std::nullopt;
  }
  return DecodedCharacter{codePoint, length};
}

// Why the codec refused a line: its first character that has no
// Windows-1251 form, or broken UTF-8.
std::string refusalReason(std::string_view line) {
  while (!line.empty()) {
    const auto character = decodeFirst(line);
    if (!character) break;
    if (!lormika::cp1251FromCodePoint(character->codePoint)) {
      char text[64];
      std::snprintf(text, sizeof text, "character U+%04X has no Windows-1251 form",
                    static_cast<unsigned>(character->codePoint));
      return text;
    }
    line.remove_prefix(character->length);
  }
  return "invalid UTF-8";
}

// Where the text of a line ends and where the next line starts. A last line
// without a line break ends at the end of the text.
struct LineBounds {
  std::size_t textEnd;
  std::size_t next;
};

LineBounds lineFrom(std::string_view text, std::size_t from) {
  const auto lineBreak = text.find_first_of("\r\n", from);
  if (lineBreak == std::string_view::npos) return {text.size(), text.size()};
  if (text[lineBreak] == '\r' && lineBreak + 1 < text.size() && text[lineBreak + 1] == '\n') {
    return {lineBreak, lineBreak + 2};
  }
  return {lineBreak, lineBreak + 1};
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: convert_text INPUT OUTPUT\n";
    return 2;
  }
  const std::string inputName = argv[1];
  const std::filesystem::path outputPath = argv[2];

  std::ifstream input(inputName, std::ios::binary);
  if (!input) {
    std::cerr << inputName << ": cannot open\n";
    return 1;
  }
  const std::string source{std::istreambuf_iterator<char>(input), std::istreambuf_iterator<char>()};

  std::string converted;
  converted.reserve(source.size() + source.size() / 16);
  bool failed = false;
  int lineNumber = 0;
  for (std::size_t from = 0; from < source.size();) {
    ++lineNumber;
    const auto bounds = lineFrom(source, from);
    const std::string_view line = std::string_view(source).substr(from, bounds.textEnd - from);
    if (const auto cp1251 = lormika::tryUtf8ToCp1251(line)) {
      converted += *cp1251;
      converted += "\r\n";
    } else {
      std::cerr << inputName << ':' << lineNumber << ": " << refusalReason(line) << '\n';
      failed = true;
    }
    from = bounds.next;
  }
  if (failed) return 1;

  if (outputPath.has_parent_path()) std::filesystem::create_directories(outputPath.parent_path());
  std::ofstream output(outputPath, std::ios::binary | std::ios::trunc);
  output << converted;
  output.close();
  if (!output) {
    std::cerr << outputPath.string() << ": cannot write\n";
    return 1;
  }
  return 0;
}
