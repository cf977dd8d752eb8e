#pragma once
// The in-memory form of Config.ini: a list of text lines, read by row number
// and written by key. A line's key is its text before the first "=", its value
// the text after it; a line without "=" has no key and reads as its whole
// text. Keys compare without regard to letter case and are not trimmed.

#include <string>
#include <string_view>
#include <vector>

#include "base/working_folder.h"

namespace lormika {

class ConfigList {
 public:
  // Replaces all lines with the file's (lines end at CR LF, CR or LF).
  // Throws cannotOpenFile(name) when it cannot be read.
  void load(const WorkingFolder& folder, std::string_view name);

  // Writes every line followed by CR LF, replacing the file atomically.
  // Throws cannotCreateFile(name) and keeps the old file when it cannot.
  void save(const WorkingFolder& folder, std::string_view name) const;

  // The value of line `row`, counted from 1. An empty list gives the empty
  // text; a row past the end of a non-empty list throws
  // listIndexOutOfBounds(row - 1).
  std::string valueAtRow(int row) const;

  // The first line whose key equals `key` (ignoring case), or nullptr.
  const std::string* lineWithKey(std::string_view key) const;

  // Replaces the first line whose key equals `key` (ignoring case) with
  // key + "=" + value, the key as passed in; appends that line when no line
  // has the key.
  void setValue(std::string_view key, std::string_view value);

  int count() const { return static_cast<int>(lines_.size()); }
  const std::vector<std::string>& lines() const { return lines_; }

 private:
  std::vector<std::string>::const_iterator findKey(std::string_view key) const;

  std::vector<std::string> lines_;
};

}  // namespace lormika
