#pragma once
// The lines of the files a program reads, kept between loads for as long
// as each file on disk stays the file they were taken from (the same
// FileIdentity), so that a file read again and again is read and taken
// apart once. A program's own save keeps the lines it wrote. A file changed
// by anyone else shows a new identity and is read again at its next load.
//
// Lines read from a file whose change time is not yet older than the
// coarsest clock the system stamps files from are not kept: another write
// within that tick could leave every part of the identity as it was.
//
// One copy a file: keeping a file's lines lets go of those kept before.
// Kept lines never change; the buffers that loaded them share them.

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/file_identity.h"

namespace lormika {

struct KeptLines {
  // The text the lines of a read point into: the file's bytes as decoded.
  // Never changed while shared; its last holder may reuse its room.
  std::shared_ptr<std::string> text;
  // The lines a save wrote that `text` does not hold, one after another.
  std::string added;
  std::vector<std::string_view> lines;
};

class KeptFiles {
 public:
  KeptFiles() = default;
  KeptFiles(const KeptFiles&) = delete;
  KeptFiles& operator=(const KeptFiles&) = delete;

  // The lines kept of the file, if it still has the identity they were
  // taken with and they were taken the same way (with or without RTF).
  std::shared_ptr<const KeptLines> find(const std::filesystem::path& file, bool rtfAccepted) const;

  // The lines of a read of the file, whose identity was taken no earlier
  // than `identityTakenNs` (wall-clock nanoseconds).
  void keepRead(const std::filesystem::path& file, const FileIdentity& identity, std::int64_t identityTakenNs,
                bool rtfAccepted, std::shared_ptr<const KeptLines> lines);
  // The lines a save wrote as RTF, with the file's identity right after.
  void keepSaved(const std::filesystem::path& file, const FileIdentity& identity,
                 std::shared_ptr<const KeptLines> lines);
  void forget(const std::filesystem::path& file);

 private:
  struct Entry {
    FileIdentity identity;
    bool rtfAccepted = true;
    std::shared_ptr<const KeptLines> lines;
  };
  std::map<std::filesystem::path, Entry> entries_;
};

// Wall-clock nanoseconds, the clock files are stamped from.
std::int64_t wallClockNs();

}  // namespace lormika
