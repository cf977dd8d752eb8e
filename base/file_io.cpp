#include "base/file_io.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <new>
#include <random>
#include <system_error>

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
  // Gives the descriptor up without closing it.
  int release() {
    const int fd = fd_;
    fd_ = -1;
    return fd;
  }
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

// The failure of the last system call, for the message that names it.
std::error_code lastError() { return {errno, std::generic_category()}; }

// Keeps `error` where the caller asked for it.
bool failWith(std::error_code* where, std::error_code error) {
  if (where != nullptr) *where = error;
  return false;
}

bool writeAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    if (written == 0) {
      errno = ENOSPC;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

// The name of a temporary file of `file` without its number.
std::string temporaryStem(const std::filesystem::path& file) {
  std::string stem = ".";
  stem += file.filename().string();
  stem += ".tmp";
  return stem;
}

bool isTemporaryOf(const std::string& stem, const std::string& name) {
  if (name.size() <= stem.size() || name.compare(0, stem.size(), stem) != 0) return false;
  return std::all_of(name.begin() + static_cast<std::ptrdiff_t>(stem.size()), name.end(),
                     [](char c) { return c >= '0' && c <= '9'; });
}

bool lockFile(int fd, int operation) {
  int result;
  do {
    result = ::flock(fd, operation);
  } while (result != 0 && errno == EINTR);
  return result == 0;
}

bool sameFile(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Removes the temporary files of `file` that no save holds a lock on. The
// lock is taken before the name is checked again, so a file renamed or
// replaced meanwhile is left alone; a save that has just created its file
// and not yet locked it sees it unlinked and starts another.
void removeStaleTemporaries(const std::filesystem::path& file) {
  const std::string stem = temporaryStem(file);
  const std::filesystem::path folder =
      file.parent_path().empty() ? std::filesystem::path(".") : file.parent_path();
  std::error_code error;
  for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    const std::filesystem::path& candidate = it->path();
    if (!isTemporaryOf(stem, candidate.filename().string())) continue;
    FileDescriptor fd(::open(candidate.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC));
    struct stat locked {};
    struct stat named {};
    if (fd.get() < 0 || ::fstat(fd.get(), &locked) != 0 || !S_ISREG(locked.st_mode)) continue;
    if (!lockFile(fd.get(), LOCK_EX | LOCK_NB)) continue;
    if (::lstat(candidate.c_str(), &named) == 0 && sameFile(locked, named)) ::unlink(candidate.c_str());
  }
}

// Creates a new file beside `file` with a name no other file has, locked
// for as long as the descriptor or a copy of it is open; -1 when the folder
// does not let us.
int createTemporary(const std::filesystem::path& file, std::filesystem::path& temporary) {
  static thread_local std::minstd_rand suffixes{std::random_device{}()};
  const std::string stem = temporaryStem(file);
  for (int attempt = 0; attempt < 100; ++attempt) {
    temporary = file.parent_path() / (stem + std::to_string(suffixes()));
    FileDescriptor fd(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
    if (fd.get() < 0) {
      if (errno == EEXIST) continue;
      return -1;
    }
    struct stat info {};
    if (!lockFile(fd.get(), LOCK_EX) || ::fstat(fd.get(), &info) != 0) {
      const int error = errno;
      ::unlink(temporary.c_str());
      errno = error;
      return -1;
    }
    // Unlinked between the creation and the lock by another save that took
    // it for a stale one.
    if (info.st_nlink == 0) continue;
    return fd.release();
  }
  return -1;
}

// The file a save replaces: links followed to the file they lead to, which
// need not exist yet. Nothing for a loop of links, with `error` saying why.
std::optional<std::filesystem::path> linkTarget(const std::filesystem::path& file, std::error_code& error) {
  // As many links as the system itself follows in one path.
  constexpr int kMostLinks = 40;
  std::filesystem::path target = file;
  for (int links = 0; links <= kMostLinks; ++links) {
    if (!std::filesystem::is_symlink(std::filesystem::symlink_status(target, error))) return target;
    const std::filesystem::path next = std::filesystem::read_symlink(target, error);
    if (error) return std::nullopt;
    target = next.is_absolute() ? next : target.parent_path() / next;
  }
  error = std::make_error_code(std::errc::too_many_symbolic_link_levels);
  return std::nullopt;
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

bool isReadable(const struct stat& info) {
  return S_ISREG(info.st_mode) && static_cast<std::uintmax_t>(info.st_size) <= kLargestReadableFile;
}

// Why a file that is there is not one to read; nothing the system would
// say for a FIFO or a device.
std::error_code whyNotReadable(const struct stat& info) {
  if (S_ISDIR(info.st_mode)) return std::make_error_code(std::errc::is_a_directory);
  if (S_ISREG(info.st_mode)) return std::make_error_code(std::errc::file_too_large);
  return {};
}

// The file's bytes read into `room`, at its start or, when `atFastOffset`,
// where the copy runs fastest. The room's old content is overwritten, not
// cleared first, and the room never shrinks: a room that once held a larger
// file takes a smaller one and then the larger again without being filled.
std::optional<std::string_view> readInto(const std::filesystem::path& file, std::string& room,
                                         bool atFastOffset, std::error_code& error, FileIdentity* identity) {
  // Looked at before the open, which for some devices already does
  // something, and again on the descriptor, in case the name changed
  // meanwhile. Without O_NONBLOCK the open of a FIFO would wait for a writer.
  struct stat info {};
  if (::stat(file.c_str(), &info) != 0) {
    error = lastError();
    return std::nullopt;
  }
  if (!isReadable(info)) {
    error = whyNotReadable(info);
    return std::nullopt;
  }
  FileDescriptor fd(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (fd.get() < 0 || ::fstat(fd.get(), &info) != 0) {
    error = lastError();
    return std::nullopt;
  }
  if (!isReadable(info)) {
    error = whyNotReadable(info);
    return std::nullopt;
  }
  if (identity != nullptr) *identity = identityOf(info);

  // One more byte than the size, so that the read that finds the end does
  // not have to grow the string; files that grow meanwhile still read whole,
  // up to the largest readable size.
  std::size_t capacity = info.st_size > 0 ? static_cast<std::size_t>(info.st_size) + 1 : 4096;
  try {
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
        error = lastError();
        return std::nullopt;
      }
      if (got == 0) break;
      length += static_cast<std::size_t>(got);
      if (length > kLargestReadableFile) {
        error = std::make_error_code(std::errc::file_too_large);
        return std::nullopt;
      }
    }
    return std::string_view(room.data() + offset, length);
  } catch (const std::bad_alloc&) {
    error = std::make_error_code(std::errc::not_enough_memory);
    return std::nullopt;
  }
}

// replaceFile for a file that is not a link.
bool replaceTarget(const std::filesystem::path& file, std::string_view bytes, std::error_code& error,
                   FileIdentity* saved) {
  // A FIFO or a device in the file's place is not a file to replace.
  struct stat old {};
  const bool exists = ::stat(file.c_str(), &old) == 0;
  if (exists && !S_ISREG(old.st_mode)) {
    error = whyNotReadable(old);
    return false;
  }
  // The rename needs only the folder's permission; the file's own says
  // whether the user meant it to change. A file without any write bit is
  // read-only for root too.
  if (exists && (old.st_mode & 0222) == 0) {
    error = std::make_error_code(std::errc::permission_denied);
    return false;
  }
  if (exists && ::faccessat(AT_FDCWD, file.c_str(), W_OK, AT_EACCESS) != 0) {
    error = lastError();
    return false;
  }
  // First, so that the room they take is there for this save.
  removeStaleTemporaries(file);
  std::filesystem::path temporary;
  FileDescriptor fd(createTemporary(file, temporary));
  if (fd.get() < 0) {
    error = lastError();
    return false;
  }
  // The lock goes with the last descriptor of the file: this copy holds it
  // until the rename, after the writing descriptor's close has been checked.
  const FileDescriptor lock(::dup(fd.get()));
  if (lock.get() < 0) {
    error = lastError();
    ::unlink(temporary.c_str());
    return false;
  }

  // The new file keeps the permissions of the one it replaces. A folder we
  // may write but a file we do not own can refuse that; the content matters
  // more, so the save goes on.
  if (exists) ::fchmod(fd.get(), old.st_mode & 07777);
  const bool written = writeAll(fd.get(), bytes) && ::fsync(fd.get()) == 0;
  if (!written) error = lastError();
  const bool closed = fd.close();
  if (written && !closed) error = lastError();
  if (!written || !closed || ::rename(temporary.c_str(), file.c_str()) != 0) {
    if (written && closed) error = lastError();
    ::unlink(temporary.c_str());
    return false;
  }
  // Taken from the descriptor: the name may already lead to another file.
  struct stat renamed {};
  if (saved != nullptr && ::fstat(lock.get(), &renamed) == 0) *saved = identityOf(renamed);
  syncFolder(file.parent_path());
  return true;
}

}  // namespace

bool isReadableFile(const std::filesystem::path& file) {
  struct stat info {};
  return ::stat(file.c_str(), &info) == 0 && isReadable(info);
}

std::optional<std::string> readWholeFile(const std::filesystem::path& file, std::error_code* reason) {
  std::string bytes;
  std::error_code error;
  const auto read = readInto(file, bytes, false, error, nullptr);
  if (!read) {
    failWith(reason, error);
    return std::nullopt;
  }
  bytes.resize(read->size());
  return bytes;
}

std::optional<std::string_view> readWholeFileInto(const std::filesystem::path& file, std::string& room,
                                                  std::error_code* reason, FileIdentity* identity) {
  std::error_code error;
  const auto read = readInto(file, room, true, error, identity);
  if (!read) failWith(reason, error);
  return read;
}

bool replaceFile(const std::filesystem::path& file, std::string_view bytes, std::error_code* reason,
                 FileIdentity* saved) {
  // Saved, it could never be read again.
  if (bytes.size() > kLargestReadableFile)
    return failWith(reason, std::make_error_code(std::errc::file_too_large));
  std::error_code error;
  const auto target = linkTarget(file, error);
  if (!target || !replaceTarget(*target, bytes, error, saved)) return failWith(reason, error);
  return true;
}

void ignoreFileSizeLimitSignal() { std::signal(SIGXFSZ, SIG_IGN); }

}  // namespace lormika
