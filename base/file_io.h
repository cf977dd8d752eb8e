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

// Replaces the file with the bytes: writes a temporary file in the same
// folder, flushes it to disk, renames it over the old one. Returns false and
// leaves the old file whole when any step fails (full disk, read-only folder,
// file-size limit); the temporary file is removed then.
bool replaceFile(const std::filesystem::path& file, std::string_view bytes);

}  // namespace lormika
