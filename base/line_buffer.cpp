#include "base/line_buffer.h"

#include "base/failure.h"
#include "base/file_io.h"
#include "base/rtf.h"

namespace lormika {

std::vector<std::string> splitLines(std::string_view text) {
  std::vector<std::string> lines;
  const char* p = text.data();
  const char* end = p + text.size();
  while (p < end) {
    const char* start = p;
    while (p < end && *p != '\r' && *p != '\n') ++p;
    lines.emplace_back(start, p);
    if (p < end && *p++ == '\r' && p < end && *p == '\n') ++p;
  }
  return lines;
}

void LineBuffer::load(const WorkingFolder& folder, std::string_view name) {
  loadFile(folder.resolve(name), name);
}

void LineBuffer::loadFile(const std::filesystem::path& file, std::string_view name) {
  const auto bytes = readWholeFile(file);
  if (!bytes) throw cannotOpenFile(name);
  lines_ = looksLikeRtf(*bytes) ? readRtf(*bytes) : splitLines(*bytes);
}

void LineBuffer::loadPlain(const WorkingFolder& folder, std::string_view name) {
  const auto bytes = readWholeFile(folder.resolve(name));
  if (!bytes) throw cannotOpenFile(name);
  lines_ = splitLines(*bytes);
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
