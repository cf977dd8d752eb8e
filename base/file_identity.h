#pragma once
// What tells one state of a file from another without reading it: the
// file itself (device and inode) and its size, modification time and
// change time to the nanosecond. A write in place changes the times, a
// replacement the inode; the change time cannot be set back.

#include <cstdint>
#include <filesystem>
#include <optional>

struct stat;

namespace lormika {

struct FileIdentity {
  std::uint64_t device = 0;
  std::uint64_t inode = 0;
  std::int64_t size = 0;
  std::int64_t modifiedNs = 0;
  std::int64_t changedNs = 0;

  friend bool operator==(const FileIdentity&, const FileIdentity&) = default;
};

FileIdentity identityOf(const struct stat& info);
// The identity of the file the path leads to, links followed; nothing when
// there is none.
std::optional<FileIdentity> identityOf(const std::filesystem::path& file);

}  // namespace lormika
