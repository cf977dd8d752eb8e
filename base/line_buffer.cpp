#include "base/line_buffer.h"

#include <new>
#include <span>

#include "base/accelerator.h"
#include "base/failure.h"
#include "base/file_io.h"
#include "base/rtf.h"

namespace lormika {

LineBuffer::LineBuffer(const LineBuffer& other) { copyLines(other.lines_); }

LineBuffer& LineBuffer::operator=(const LineBuffer& other) {
  if (this != &other) copyLines(other.lines_);
  return *this;
}

void LineBuffer::load(const WorkingFolder& folder, std::string_view name) {
  const std::filesystem::path file = folder.resolve(name);
  read(file, folder.shownPath(file), true, folder.accelerator());
}

void LineBuffer::loadFile(const std::filesystem::path& file, std::string_view name,
                          const Accelerator* accelerator) {
  read(file, name, true, accelerator);
}

void LineBuffer::loadPlain(const WorkingFolder& folder, std::string_view name) {
  const std::filesystem::path file = folder.resolve(name);
  read(file, folder.shownPath(file), false, folder.accelerator());
}

void LineBuffer::read(const std::filesystem::path& file, std::string_view name, bool rtfAccepted,
                      const Accelerator* accelerator) {
  std::error_code reason;
  const auto bytes = readWholeFileInto(file, spare_, &reason);
  if (!bytes) throw cannotOpenFile(name, reason);
  // Taken again after the swap: a short file's bytes stay inside the string
  // object and move, a long file's stay where they are.
  const auto offset = static_cast<std::size_t>(bytes->data() - spare_.data());
  storage_.resize(1);
  std::string& room = storage_.front();
  room.swap(spare_);
  const std::span<char> text(room.data() + offset, bytes->size());
  const Accelerator plain;
  const Accelerator& taker = accelerator != nullptr ? *accelerator : plain;
  try {
    if (rtfAccepted && looksLikeRtf({text.data(), text.size()})) {
      readRtfInPlace(text, lines_, taker);
    } else {
      taker.splitLines({text.data(), text.size()}, lines_);
    }
  } catch (const std::bad_alloc&) {
    clear();
    throw cannotOpenFile(name, std::make_error_code(std::errc::not_enough_memory));
  }
}

void LineBuffer::save(const WorkingFolder& folder, std::string_view name) const {
  const std::filesystem::path file = folder.resolve(name);
  saveFile(file, folder.shownPath(file));
}

void LineBuffer::saveFile(const std::filesystem::path& file, std::string_view name) const {
  try {
    writeRtf(lines_, spare_);
  } catch (const std::bad_alloc&) {
    throw cannotCreateFile(name, std::make_error_code(std::errc::not_enough_memory));
  }
  std::error_code reason;
  if (!replaceFile(file, spare_, &reason)) throw cannotCreateFile(name, reason);
}

void LineBuffer::append(std::string_view line) { lines_.push_back(storage_.emplace_back(line)); }

void LineBuffer::insert(int index, std::string_view line) {
  lines_.insert(lines_.begin() + index, storage_.emplace_back(line));
}

void LineBuffer::remove(int index) {
  if (index >= 0 && index < count()) lines_.erase(lines_.begin() + index);
}

void LineBuffer::clear() {
  storage_.clear();
  lines_.clear();
}

void LineBuffer::assign(const std::vector<std::string>& lines) { copyLines(lines); }

// All lines in one string, the way a load holds them.
template <class Lines>
void LineBuffer::copyLines(const Lines& lines) {
  std::string text;
  std::size_t size = 0;
  for (std::string_view line : lines) size += line.size();
  text.reserve(size);
  for (std::string_view line : lines) text += line;
  std::deque<std::string> storage;
  const char* start = storage.emplace_back(std::move(text)).data();
  std::vector<std::string_view> views;
  views.reserve(lines.size());
  for (std::string_view line : lines) {
    views.emplace_back(start, line.size());
    start += line.size();
  }
  storage_ = std::move(storage);
  lines_ = std::move(views);
}

}  // namespace lormika
