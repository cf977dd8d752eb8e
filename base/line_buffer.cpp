/*
 * Turns a file's bytes into a list of views and writes such a list back as RTF. A load takes kept
 * lines or reads into spare_, moves that room into a KeptLines and points lines_ at it; lines
 * added later live in storage_. Replaced text goes to letGo, which can make it the next spare_
 * once nobody else holds it. A save builds its RTF in the same spare_, and savedLines_ is set only
 * while that RTF is still there.
 */
#include "base/line_buffer.h"

#include <algorithm>
#include <functional>
#include <new>
#include <span>
#include <utility>

#include "base/accelerator.h"
#include "base/failure.h"
#include "base/file_io.h"
#include "base/rtf.h"

namespace lormika {

// Only the lines are copied, not the record of the last save, so the copy's first save writes
// every paragraph.
LineBuffer::LineBuffer(const LineBuffer& other) { copyLines(other.lines_); }

LineBuffer& LineBuffer::operator=(const LineBuffer& other) {
  if (this != &other) copyLines(other.lines_);
  return *this;
}

void LineBuffer::load(const WorkingFolder& folder, std::string_view name) {
  const std::filesystem::path file = folder.resolve(name);
  read(file, folder.shownPath(file), true, folder.accelerator(), folder.keptFiles());
}

void LineBuffer::loadFile(const std::filesystem::path& file, std::string_view name,
                          const Accelerator* accelerator) {
  read(file, name, true, accelerator, nullptr);
}

void LineBuffer::loadPlain(const WorkingFolder& folder, std::string_view name) {
  const std::filesystem::path file = folder.resolve(name);
  read(file, folder.shownPath(file), false, folder.accelerator(), folder.keptFiles());
}

void LineBuffer::read(const std::filesystem::path& file, std::string_view name, bool rtfAccepted,
                      const Accelerator* accelerator, KeptFiles* kept) {
  if (kept != nullptr) {
    if (auto lines = kept->find(file, rtfAccepted)) {
      takeKept(std::move(lines), name);
      return;
    }
  }
  // Before the identity is taken, so that a change at this moment counts
  // as one that may have come too soon to tell.
  const std::int64_t identityTakenNs = kept != nullptr ? wallClockNs() : 0;
  FileIdentity identity;
  std::error_code reason;
  // The read overwrites spare_, so the last save's RTF can no longer serve a later save.
  savedLines_.reset();
  const auto bytes = readWholeFileInto(file, spare_, &reason, &identity);
  // Nothing that lines_ points into has been touched yet, so the old lines survive this failure.
  if (!bytes) throw cannotOpenFile(name, reason);
  // Taken again after the move: a short file's bytes stay inside the string
  // object and move, a long file's stay where they are.
  const auto offset = static_cast<std::size_t>(bytes->data() - spare_.data());
  const std::size_t size = bytes->size();
  const Accelerator plain;
  const Accelerator& taker = accelerator != nullptr ? *accelerator : plain;
  try {
    auto loaded = std::make_shared<KeptLines>();
    loaded->text = std::make_shared<std::string>(std::exchange(spare_, std::string()));
    // Old lines may point into this storage, so a failure from here on has to empty the buffer.
    storage_.clear();
    const std::span<char> text(loaded->text->data() + offset, size);
    if (rtfAccepted && looksLikeRtf({text.data(), text.size()})) {
      readRtfInPlace(text, lines_, taker);
    } else {
      taker.splitLines({text.data(), text.size()}, lines_);
    }
    if (kept != nullptr) {
      // The kept list is a copy, so appending to or removing from this buffer leaves it alone.
      loaded->lines = lines_;
      kept->keepRead(file, identity, identityTakenNs, rtfAccepted, loaded);
    }
    // Comes after keepRead, which may have dropped the kept files' own hold on the old lines, and
    // after lines_ has stopped pointing into them.
    letGo(std::exchange(loaded_, std::move(loaded)));
  } catch (const std::bad_alloc&) {
    clear();
    throw cannotOpenFile(name, std::make_error_code(std::errc::not_enough_memory));
  }
}

void LineBuffer::takeKept(std::shared_ptr<const KeptLines> kept, std::string_view name) {
  try {
    lines_ = kept->lines;
  } catch (const std::bad_alloc&) {
    clear();
    throw cannotOpenFile(name, std::make_error_code(std::errc::not_enough_memory));
  }
  storage_.clear();
  letGo(std::exchange(loaded_, std::move(kept)));
}

// The room of a text that nobody holds any more is the next read's.
void LineBuffer::letGo(const std::shared_ptr<const KeptLines>& loaded) {
  // Both counts matter: keptForm puts the same text into a second KeptLines, so the text can be
  // shared when its first holder is not. The larger of the two rooms is kept.
  if (loaded && loaded.use_count() == 1 && loaded->text && loaded->text.use_count() == 1 &&
      loaded->text->capacity() > spare_.capacity()) {
    spare_ = std::move(*loaded->text);
    savedLines_.reset();
  }
}

void LineBuffer::save(const WorkingFolder& folder, std::string_view name) const {
  const std::filesystem::path file = folder.resolve(name);
  const std::string shown = folder.shownPath(file);
  KeptFiles* const kept = folder.keptFiles();
  if (kept == nullptr) {
    write(file, shown, folder.accelerator(), nullptr, 0);
    return;
  }
  FileIdentity saved;
  // The unchanged lines are counted before write runs, as write resets savedLines_ first.
  write(file, shown, folder.accelerator(), &saved, linesUnchangedSinceSave());
  try {
    std::shared_ptr<const KeptLines> lines = keptForm();
    kept->keepSaved(file, saved, lines);
    // A weak hold: once the kept files drop these lines and no buffer has them, the next save
    // writes everything.
    savedLines_ = lines;
  } catch (const std::bad_alloc&) {
    // The file is saved; only its next load reads it again.
    kept->forget(file);
  }
}

void LineBuffer::saveFile(const std::filesystem::path& file, std::string_view name) const {
  write(file, name, nullptr, nullptr, 0);
}

std::size_t LineBuffer::linesUnchangedSinceSave() const {
  const std::shared_ptr<const KeptLines> saved = savedLines_.lock();
  if (!saved || savedParagraphs_.size() != saved->lines.size() + 1) return 0;
  const std::size_t most = std::min(lines_.size(), saved->lines.size());
  std::size_t same = 0;
  // Compares addresses, not bytes. Load three lines, append one and save twice: the second save
  // finds three unchanged, because the fourth still points into storage_ while its kept copy lies
  // in `added`.
  while (same < most && lines_[same].data() == saved->lines[same].data() &&
         lines_[same].size() == saved->lines[same].size())
    ++same;
  return same;
}

void LineBuffer::write(const std::filesystem::path& file, std::string_view name,
                       const Accelerator* accelerator, FileIdentity* saved, std::size_t from) const {
  // From here the room holds no save's RTF until the save has kept its lines.
  savedLines_.reset();
  const Accelerator plain;
  std::string_view rtf;
  try {
    rtf = writeRtfInto(lines_, spare_, accelerator != nullptr ? *accelerator : plain, from, savedParagraphs_);
  } catch (const std::bad_alloc&) {
    throw cannotCreateFile(name, std::make_error_code(std::errc::not_enough_memory));
  }
  std::error_code reason;
  if (!replaceFile(file, rtf, &reason, saved)) throw cannotCreateFile(name, reason);
}

// The lines that the loaded text holds stay views into it; the others,
// appended or added by an earlier save, are gathered into one string.
std::shared_ptr<const KeptLines> LineBuffer::keptForm() const {
  auto kept = std::make_shared<KeptLines>();
  const char* begin = nullptr;
  const char* end = nullptr;
  if (loaded_ && loaded_->text) {
    kept->text = loaded_->text;
    begin = loaded_->text->data();
    end = begin + loaded_->text->size();
  }
  const std::less<const char*> before;
  auto inText = [&](std::string_view line) {
    // The end is inclusive, so an empty line at the very end of the text counts as inside.
    // std::less orders pointers even into unrelated strings, where a plain < need not.
    return begin != nullptr && !before(line.data(), begin) && !before(end, line.data() + line.size());
  };
  std::size_t addedSize = 0;
  for (std::string_view line : lines_) {
    if (!inText(line)) addedSize += line.size();
  }
  // Reserved whole, the added text never moves while the views are taken.
  kept->added.reserve(addedSize);
  kept->lines.reserve(lines_.size());
  for (std::string_view line : lines_) {
    if (inText(line)) {
      kept->lines.push_back(line);
    } else {
      // The view is made before its bytes arrive: with "abc" gathered and "de" next, it covers
      // offset 3, length 2, which the append then fills.
      kept->lines.emplace_back(kept->added.data() + kept->added.size(), line.size());
      kept->added += line;
    }
  }
  return kept;
}

void LineBuffer::append(std::string_view line) { lines_.push_back(storage_.emplace_back(line)); }

void LineBuffer::insert(int index, std::string_view line) {
  lines_.insert(lines_.begin() + index, storage_.emplace_back(line));
}

void LineBuffer::remove(int index) {
  // Only the view goes; the line's bytes stay, so views taken earlier remain valid.
  if (index >= 0 && index < count()) lines_.erase(lines_.begin() + index);
}

void LineBuffer::clear() {
  storage_.clear();
  lines_.clear();
  // Last, since letGo may give away the text that lines_ pointed into.
  letGo(std::exchange(loaded_, nullptr));
}

void LineBuffer::assign(const std::vector<std::string>& lines) { copyLines(lines); }

// All lines in one string, the way a load holds them.
template <class Lines>
void LineBuffer::copyLines(const Lines& lines) {
  // Everything is built in locals first, so running out of memory leaves the buffer as it was.
  std::string text;
  std::size_t size = 0;
  for (std::string_view line : lines) size += line.size();
  text.reserve(size);
  for (std::string_view line : lines) text += line;
  std::deque<std::string> storage;
  // The address is taken after the move, as a short string's bytes lie inside the string object.
  const char* start = storage.emplace_back(std::move(text)).data();
  std::vector<std::string_view> views;
  views.reserve(lines.size());
  for (std::string_view line : lines) {
    // Lines "ab", "" and "c" become "abc" with views at offsets 0, 2 and 2.
    views.emplace_back(start, line.size());
    start += line.size();
  }
  // Moving the deque hands over its strings in place, so the views just made stay valid.
  storage_ = std::move(storage);
  lines_ = std::move(views);
  letGo(std::exchange(loaded_, nullptr));
}

}  // namespace lormika
