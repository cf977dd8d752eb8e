#pragma once
// The user's own data folder, where the launcher keeps the working folder:
// $XDG_DATA_HOME when it names an absolute folder, otherwise
// ~/.local/share. A file there is shared by every program the user runs
// and is writable by that user alone.

#include <filesystem>

namespace lormika {

std::filesystem::path userDataFolder();

}  // namespace lormika
