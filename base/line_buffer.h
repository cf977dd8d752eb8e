#pragma once
// An ordered list of Windows-1251 lines, the storage of every program file.
// Loading accepts RTF (by its "{\rtf" start) or plain text split at CR LF,
// lone CR and lone LF; a final line break adds no line. Saving always writes
// RTF and replaces the file atomically. Reading an index outside the lines
// gives an empty line.
//
// A load allocates nothing per line: the lines are views into the file's
// bytes as read (an RTF file is decoded over its own bytes), and appended
// lines are kept in storage of their own. A view taken from the buffer stays
// valid while the buffer lives, is moved or swapped, and has lines appended
// or removed; the next load, assign or clear ends it. A buffer keeps the
// room of the text it loaded before, for the next load or save to use.
//
// Loads and saves through a folder with kept files (base/kept_files.h)
// keep the file's lines there: a load of a file that has not changed since
// takes the kept lines, sharing their text, instead of reading it, and a
// save keeps the lines it wrote, as the file would read back.

#include <deque>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/file_identity.h"
#include "base/kept_files.h"
#include "base/split_lines.h"
#include "base/working_folder.h"

namespace lormika {

class Accelerator;

class LineBuffer {
 public:
  LineBuffer() = default;
  // A copy keeps its lines in storage of its own.
  LineBuffer(const LineBuffer& other);
  LineBuffer& operator=(const LineBuffer& other);
  LineBuffer(LineBuffer&&) noexcept = default;
  LineBuffer& operator=(LineBuffer&&) noexcept = default;

  // Replace all lines with the file's. Throws cannotOpenFile, naming the
  // file by its shown path (or by `name` for loadFile) and why, leaving
  // the lines as they were, when it cannot be read (see readWholeFile); when
  // memory runs out while its lines are taken apart, the same failure
  // leaves the buffer empty. The lines are taken apart by the folder's
  // accelerator, or the one given, the plain way without one.
  void load(const WorkingFolder& folder, std::string_view name);
  void loadFile(const std::filesystem::path& file, std::string_view name,
                const Accelerator* accelerator = nullptr);

  // Plain text only (no RTF detection), for lists that are never saved.
  void loadPlain(const WorkingFolder& folder, std::string_view name);

  // Replace the file with the RTF form (see replaceFile), written by the
  // folder's accelerator when it has one. Throws
  // cannotCreateFile, named as a load names it, and leaves the old file
  // whole when it cannot be written, memory for the RTF form included.
  void save(const WorkingFolder& folder, std::string_view name) const;
  void saveFile(const std::filesystem::path& file, std::string_view name) const;

  int count() const { return static_cast<int>(lines_.size()); }
  std::string_view line(int index) const {
    return index >= 0 && index < count() ? lines_[static_cast<std::size_t>(index)] : std::string_view();
  }
  const std::vector<std::string_view>& lines() const { return lines_; }
  void append(std::string_view line);
  // Inserts the line before line `index`. REQUIRES: 0 <= index <= count().
  void insert(int index, std::string_view line);
  // Removes line `index`; nothing happens for an index outside the lines.
  void remove(int index);
  void clear();
  void assign(const std::vector<std::string>& lines);

 private:
  void read(const std::filesystem::path& file, std::string_view name, bool rtfAccepted,
            const Accelerator* accelerator, KeptFiles* kept);
  void takeKept(std::shared_ptr<const KeptLines> kept, std::string_view name);
  void write(const std::filesystem::path& file, std::string_view name, const Accelerator* accelerator,
             FileIdentity* saved, std::size_t from) const;
  // How many lines from the first are the lines of the last save whose RTF
  // the room still holds, 0 when it holds none.
  std::size_t linesUnchangedSinceSave() const;
  // The lines as one KeptLines, sharing the loaded text they point into.
  std::shared_ptr<const KeptLines> keptForm() const;
  void letGo(const std::shared_ptr<const KeptLines>& loaded);
  template <class Lines>
  void copyLines(const Lines& lines);

  // The text of the last load, shared with the kept files.
  std::shared_ptr<const KeptLines> loaded_;
  // The text of the last copy, then one string per appended line; a deque
  // never moves its strings, so the views stay put.
  std::deque<std::string> storage_;
  std::vector<std::string_view> lines_;
  // Room that no view points into: the text before the last load, or the
  // last save's RTF. Loads read into it and saves write into it, so neither
  // needs fresh memory.
  mutable std::string spare_;
  // The lines of the last save through kept files while spare_ holds its
  // RTF, and where each of its paragraphs starts there, so that the next
  // save writes again only from the first line that differs. A line of the
  // current lines at the same place, start and length as one of them is the
  // same text: the kept lines are alive, and their text never changes.
  mutable std::weak_ptr<const KeptLines> savedLines_;
  mutable std::vector<std::size_t> savedParagraphs_;
};

}  // namespace lormika
