#include "base/line_buffer.h"

#include <algorithm>
#include <cstring>

#include "base/failure.h"
#include "base/file_io.h"
#include "base/rtf.h"

namespace lormika {

std::vector<std::string> splitLines(std::string_view text) {
  std::vector<std::string> lines;
  splitLines(text, lines);
  return lines;
}

void splitLines(std::string_view text, std::vector<std::string>& lines) {
  std::size_t count = 0;
  const char* p = text.data();
  const char* const end = p + text.size();
  auto next = [end](const char* from, char c) {
    const void* found = std::memchr(from, c, static_cast<std::size_t>(end - from));
    return found ? static_cast<const char*>(found) : end;
  };
  // The next CR and the next LF, each searched for again only once p has
  // passed it: a file with one kind of break is still scanned once.
  const char* cr = text.empty() ? end : next(p, '\r');
  const char* lf = text.empty() ? end : next(p, '\n');
  while (p < end) {
    if (cr < p) cr = next(p, '\r');
    if (lf < p) lf = next(p, '\n');
    const char* lineEnd = std::min(cr, lf);
    if (count < lines.size()) {
      lines[count].assign(p, lineEnd);
    } else {
      lines.emplace_back(p, lineEnd);
    }
    ++count;
    p = lineEnd;
    if (p < end && *p++ == '\r' && p < end && *p == '\n') ++p;
  }
  lines.resize(count);
}

void LineBuffer::load(const WorkingFolder& folder, std::string_view name) {
  loadFile(folder.resolve(name), name);
}

void LineBuffer::loadFile(const std::filesystem::path& file, std::string_view name) {
  const auto bytes = readWholeFile(file);
  if (!bytes) throw cannotOpenFile(name);
  if (looksLikeRtf(*bytes)) {
    readRtf(*bytes, lines_);
  } else {
    splitLines(*bytes, lines_);
  }
}

void LineBuffer::loadPlain(const WorkingFolder& folder, std::string_view name) {
  const auto bytes = readWholeFile(folder.resolve(name));
  if (!bytes) throw cannotOpenFile(name);
  splitLines(*bytes, lines_);
}

void LineBuffer::save(const WorkingFolder& folder, std::string_view name) const {
  saveFile(folder.resolve(name), name);
}

void LineBuffer::saveFile(const std::filesystem::path& file, std::string_view name) const {
  if (!replaceFile(file, writeRtf(lines_))) throw cannotCreateFile(name);
}

const std::string& LineBuffer::line(int index) const {
  static const std::string kEmpty;
  return index >= 0 && index < count() ? lines_[static_cast<std::size_t>(index)] : kEmpty;
}

void LineBuffer::remove(int index) {
  if (index >= 0 && index < count()) lines_.erase(lines_.begin() + index);
}

}  // namespace lormika
