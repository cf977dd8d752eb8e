#pragma once
// Whole-file reads and atomic whole-file replacement.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "base/file_identity.h"

namespace lormika {

// The largest file the programs read: about 700 times the shipped knowledge
// base and 17 times one of 100,000 records saved as RTF. A larger file is
// refused like one that cannot be opened: no program and no user made it,
// and its lines could take many times its size in memory.
constexpr std::uintmax_t kLargestReadableFile = std::uintmax_t{256} << 20;

// True for a file the programs read: a regular file, not a FIFO, device or
// folder, of at most kLargestReadableFile bytes. A symbolic link counts as
// the file it leads to.
bool isReadableFile(const std::filesystem::path& file);

// Each function that can fail keeps why in `reason`, when given: the
// system's error, or file_too_large, is_a_directory, not_enough_memory for
// what this code refuses itself; empty when no reason applies (a FIFO).

// The bytes of a readable file, or nothing when it cannot be opened or read
// (missing, no permission, not a readable file, no memory for it). Never
// waits for a writer, as opening a FIFO would.
std::optional<std::string> readWholeFile(const std::filesystem::path& file,
                                         std::error_code* reason = nullptr);
// The same into `room`, whose storage it reuses, so that a file read again
// and again touches no fresh memory. The bytes may start a little way into
// the room, where the copy from the system's cache runs fastest; the rest
// of the room is left meaningless, and all of it on failure. The identity,
// when asked for, is the one of the file as it was opened for the read.
std::optional<std::string_view> readWholeFileInto(const std::filesystem::path& file, std::string& room,
                                                  std::error_code* reason = nullptr,
                                                  FileIdentity* identity = nullptr);

// Replaces the file with the bytes: writes a temporary file in the same
// folder, flushes it to disk, renames it over the old one. A symbolic link
// stays: the file it leads to is the one replaced, with its temporary file
// beside it. Returns false and leaves the old file whole when any step fails
// (full disk, read-only folder, file-size limit, a loop of links, a FIFO,
// device or folder in the file's place); the temporary file is removed then.
// Refused before anything is written: more bytes than kLargestReadableFile,
// which no program could read back, and a file the user may not write by
// its own permissions (one with no write bit at all, even for root).
//
// A save holds a lock on its temporary file from its creation to its
// rename, and first removes the temporary files of the same file that
// nobody holds: those that an earlier save, killed part-way, left behind.
// Another process's save in progress is never touched.
//
// The identity, when asked for, is the new file's as it stands renamed.
bool replaceFile(const std::filesystem::path& file, std::string_view bytes, std::error_code* reason = nullptr,
                 FileIdentity* saved = nullptr);

// Makes a write past the file-size limit (ulimit -f) fail like a full disk,
// for replaceFile to report, rather than end the process; a library whose
// shared memory file would pass the limit then goes on without it. For
// main(), before anything writes.
void ignoreFileSizeLimitSignal();

}  // namespace lormika
