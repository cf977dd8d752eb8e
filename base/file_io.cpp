#include "base/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <random>

namespace lormika {
namespace {

// Closes the descriptor on every way out of a scope.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  int get() const { return fd_; }
  // Closes now and says whether the close succeeded: on some file systems
  // a failed write shows only here.
  bool close() {
    const int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0;
  }

 private:
  int fd_;
};

bool writeAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    if (written == 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

// Creates a new file beside `file` with a name no other file has; -1 when
// the folder does not let us.
int createTemporary(const std::filesystem::path& file, std::filesystem::path& temporary) {
  static thread_local std::minstd_rand suffixes{std::random_device{}()};
  std::string stem = ".";
  stem += file.filename().string();
  stem += ".tmp";
  for (int attempt = 0; attempt < 100; ++attempt) {
    temporary = file.parent_path() / (stem + std::to_string(suffixes()));
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

void syncFolder(const std::filesystem::path& folder) {
  const std::filesystem::path name = folder.empty() ? std::filesystem::path(".") : folder;
  FileDescriptor fd(::open(name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (fd.get() >= 0) ::fsync(fd.get());
}

// How far into a block of memory the bytes of a file go. The kernel's copy
// from its page-aligned cache runs several times slower on some processors
// when the destination starts 1 to 31 bytes past a page boundary, and large
// blocks from malloc start 16 bytes past one.
constexpr std::size_t kSlowDistance = 32;

std::size_t fastReadOffset(const char* destination) {
  constexpr std::size_t kPage = 4096;
  const std::size_t intoPage = reinterpret_cast<std::uintptr_t>(destination) % kPage;
  return intoPage > 0 && intoPage < kSlowDistance ? kSlowDistance - intoPage : 0;
}

// The file's bytes read into `room`, at its start or, when `atFastOffset`,
// where the copy runs fastest. The room's old content is overwritten, not
// cleared first, and the room never shrinks: a room that once held a larger
// file takes a smaller one and then the larger again without being filled.
std::optional<std::string_view> readInto(const std::filesystem::path& file, std::string& room, bool atFastOffset) {
  FileDescriptor fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
  if (fd.get() < 0) return std::nullopt;
  struct stat info {};
  if (::fstat(fd.get(), &info) != 0 || S_ISDIR(info.st_mode)) return std::nullopt;

  // One more byte than the size, so that the read that finds the end does
  // not have to grow the string; files that grow meanwhile still read whole.
  std::size_t capacity = info.st_size > 0 ? static_cast<std::size_t>(info.st_size) + 1 : 4096;
  room.resize(std::max(room.size(), capacity + (atFastOffset ? kSlowDistance : 0)));
  const std::size_t offset = atFastOffset ? fastReadOffset(room.data()) : 0;
  std::size_t length = 0;
  for (;;) {
    if (length == capacity) {
      capacity *= 2;
      room.resize(std::max(room.size(), offset + capacity));
    }
    const ssize_t got = ::read(fd.get(), room.data() + offset + length, capacity - length);
    if (got < 0) {
      if (errno == EINTR) continue;
      return std::nullopt;
    }
    if (got == 0) break;
    length += static_cast<std::size_t>(got);
  }
  return std::string_view(room.data() + offset, length);
}

}  // namespace

std::optional<std::string> readWholeFile(const std::filesystem::path& file) {
  std::string bytes;
  const auto read = readInto(file, bytes, false);
  if (!read) return std::nullopt;
  bytes.resize(read->size());
  return bytes;
}

std::optional<std::string_view> readWholeFileInto(const std::filesystem::path& file, std::string& room) {
  return readInto(file, room, true);
}

bool replaceFile(const std::filesystem::path& file, std::string_view bytes) {
  std::filesystem::path temporary;
  FileDescriptor fd(createTemporary(file, temporary));
  if (fd.get() < 0) return false;

  // The new file keeps the permissions of the one it replaces. A folder we
  // may write but a file we do not own can refuse that; the content matters
  // more, so the save goes on.
  struct stat old {};
  if (::stat(file.c_str(), &old) == 0 && S_ISREG(old.st_mode)) {
    ::fchmod(fd.get(), old.st_mode & 07777);
  }
  const bool written = writeAll(fd.get(), bytes) && ::fsync(fd.get()) == 0;
  if (!fd.close() || !written || ::rename(temporary.c_str(), file.c_str()) != 0) {
    ::unlink(temporary.c_str());
    return false;
  }
  syncFolder(file.parent_path());
  return true;
}

}  // namespace lormika
