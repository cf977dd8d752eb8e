#pragma once
// Whole-file reads and atomic whole-file replacement.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace lormika {

// The bytes of a file, or nothing when it cannot be opened or read (a
// folder, a missing file, no permission).
std::optional<std::string> readWholeFile(const std::filesystem::path& file);
// The same into `room`, whose storage it reuses, so that a file read again
// and again touches no fresh memory. The bytes may start a little way into
// the room, where the copy from the system's cache runs fastest; the rest
// of the room is left meaningless, and all of it on failure.
std::optional<std::string_view> readWholeFileInto(const std::filesystem::path& file, std::string& room);

// Replaces the file with the bytes: writes a temporary file in the same
// folder, flushes it to disk, renames it over the old one. Returns false and
// leaves the old file whole when any step fails (full disk, read-only folder,
// file-size limit); the temporary file is removed then.
bool replaceFile(const std::filesystem::path& file, std::string_view bytes);

}  // namespace lormika
