/*
 * Keeps a settings file in memory as plain lines: load splits the file, valueAtRow reads by
 * position, setValue writes by key and save puts everything back. An edit replaces a line in place
 * or appends one, so the row numbers that readers rely on survive it.
 */
#include "config/config_list.h"

#include <algorithm>
#include <optional>

#include "base/cp1251.h"
#include "base/failure.h"
#include "base/file_io.h"
#include "base/line_buffer.h"

namespace lormika {

namespace {

// The text before the first "=", or nothing for a line without one.
std::optional<std::string_view> keyOf(std::string_view line) {
  const auto equals = line.find('=');
  if (equals == std::string_view::npos) return std::nullopt;
  return line.substr(0, equals);
}

}  // namespace

void ConfigList::load(const WorkingFolder& folder, std::string_view name) {
  const std::filesystem::path file = folder.resolve(name);
  std::error_code reason;
  const auto bytes = readWholeFile(file, &reason);
  if (!bytes) throw cannotOpenFile(folder.shownPath(file), reason);
  // Assigned only after the read succeeded, so a failed load leaves the former lines.
  lines_ = splitLines(*bytes);
}

void ConfigList::save(const WorkingFolder& folder, std::string_view name) const {
  std::string bytes;
  for (const auto& line : lines_) {
    bytes += line;
    bytes += "\r\n";
  }
  const std::filesystem::path file = folder.resolve(name);
  std::error_code reason;
  if (!replaceFile(file, bytes, &reason)) throw cannotCreateFile(folder.shownPath(file), reason);
}

std::string ConfigList::valueAtRow(int row) const {
  // An empty list reads as empty on every row; only a partly written file
  // reports the missing row.
  if (lines_.empty()) return {};
  // Row 4 of a three-line list throws with index 3.
  if (row < 1 || row > count()) throw listIndexOutOfBounds(row - 1);
  const std::string& line = lines_[row - 1];
  // Only the first "=" divides: "Font 1=a=b" reads as "a=b".
  const auto equals = line.find('=');
  return equals == std::string::npos ? line : line.substr(equals + 1);
}

std::vector<std::string>::const_iterator ConfigList::findKey(std::string_view key) const {
  const std::string wanted = upper1251(key);
  return std::find_if(lines_.begin(), lines_.end(), [&](const std::string& existing) {
    const auto existingKey = keyOf(existing);
    return existingKey && upper1251(*existingKey) == wanted;
  });
}

// The pointer is good until the next load or setValue, which may move or replace the line.
const std::string* ConfigList::lineWithKey(std::string_view key) const {
  const auto found = findKey(key);
  return found == lines_.end() ? nullptr : &*found;
}

void ConfigList::setValue(std::string_view key, std::string_view value) {
  std::string line{key};
  line += '=';
  line += value;
  // findKey gives a const iterator, so a match is turned into an index to write through. An
  // appended line becomes the last row, whatever row its readers expect.
  const auto found = findKey(key);
  if (found == lines_.end())
    lines_.push_back(std::move(line));
  else
    lines_[static_cast<std::size_t>(found - lines_.begin())] = std::move(line);
}

}  // namespace lormika
