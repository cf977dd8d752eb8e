// Turns one UTF-8 text of the working folder into the form the programs read:
// Windows-1251, every line ended by CR LF (the last one too), no byte order
// mark. A line may end in the source with LF, CR LF or CR alone, as the
// programs' own reader accepts. A character that the code page cannot hold
// stops the build with the file and line, so no text ships with a letter
// silently replaced. Nothing is written unless the whole file converts.
//
// Usage: convert_text INPUT OUTPUT

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>

#include "base/cp1251.h"

namespace {

// Why the codec refused a line: its first character that has no
// Windows-1251 form, or broken UTF-8.
std::string refusalReason(std::string_view line) {
  for (std::size_t pos = 0; pos < line.size();) {
    const auto character = lormika::decodeUtf8(line, pos);
    if (!character) break;
    if (!lormika::cp1251FromCodePoint(*character)) {
      char text[64];
      std::snprintf(text, sizeof text, "character U+%04X has no Windows-1251 form",
                    static_cast<unsigned>(*character));
      return text;
    }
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
