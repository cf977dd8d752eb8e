#pragma once
// An ordered list of Windows-1251 lines, the storage of every program file.
// Loading accepts RTF (by its "{\rtf" start) or plain text split at CR LF,
// lone CR and lone LF; a final line break adds no line. Saving always writes
// RTF and replaces the file atomically. Reading an index outside the lines
// gives an empty line.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "base/working_folder.h"

namespace lormika {

// Plain-text lines of a byte string, by the rules above.
std::vector<std::string> splitLines(std::string_view text);
// The same into `lines`, reusing the storage of the strings already there.
void splitLines(std::string_view text, std::vector<std::string>& lines);

class LineBuffer {
 public:
  // Replace all lines with the file's. Throws cannotOpenFile(name), leaving
  // the lines as they were, when it cannot be read.
  void load(const WorkingFolder& folder, std::string_view name);
  void loadFile(const std::filesystem::path& file, std::string_view name);

  // Plain text only (no RTF detection), for lists that are never saved.
  void loadPlain(const WorkingFolder& folder, std::string_view name);

  // Replace the file with the RTF form. Throws cannotCreateFile(name) and
  // leaves the old file whole when it cannot be written.
  void save(const WorkingFolder& folder, std::string_view name) const;
  void saveFile(const std::filesystem::path& file, std::string_view name) const;

  int count() const { return static_cast<int>(lines_.size()); }
  const std::string& line(int index) const;
  const std::vector<std::string>& lines() const { return lines_; }
  void append(std::string line) { lines_.push_back(std::move(line)); }
  // Removes line `index`; nothing happens for an index outside the lines.
  void remove(int index);
  void clear() { lines_.clear(); }
  void assign(std::vector<std::string> lines) { lines_ = std::move(lines); }

 private:
  std::vector<std::string> lines_;
};

}  // namespace lormika
