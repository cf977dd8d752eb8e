/*
 * Fills a FileIdentity from stat data, handed in or looked up by path.
 */
#include "base/file_identity.h"

#include <sys/stat.h>

namespace lormika {
namespace {

std::int64_t nanoseconds(const struct timespec& time) {
  // Widened before multiplying, so the product is 64-bit: 2 s and 5 ns give 2000000005.
  return static_cast<std::int64_t>(time.tv_sec) * 1'000'000'000 + time.tv_nsec;
}

}  // namespace

FileIdentity identityOf(const struct stat& info) {
  return {static_cast<std::uint64_t>(info.st_dev), static_cast<std::uint64_t>(info.st_ino),
          static_cast<std::int64_t>(info.st_size), nanoseconds(info.st_mtim), nanoseconds(info.st_ctim)};
}

std::optional<FileIdentity> identityOf(const std::filesystem::path& file) {
  struct stat info {};
  // Any failure of stat gives nothing, a folder that may not be searched as well as a missing
  // file.
  if (::stat(file.c_str(), &info) != 0) return std::nullopt;
  return identityOf(info);
}

}  // namespace lormika
