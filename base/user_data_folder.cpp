/*
 * Works the folder out from the environment at each call, without checking that it exists.
 */
#include "base/user_data_folder.h"

#include <cstdlib>

namespace lormika {

std::filesystem::path userDataFolder() {
  if (const char* data = std::getenv("XDG_DATA_HOME");
      data != nullptr && std::filesystem::path(data).is_absolute())
    return data;
  const char* home = std::getenv("HOME");
  // Without HOME this is the relative ".local/share".
  return std::filesystem::path(home != nullptr ? home : "") / ".local" / "share";
}

}  // namespace lormika
