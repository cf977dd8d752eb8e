/*
 * Chooses between an empty buffer and a load by the status of the name itself, so a dangling link
 * still reaches the load.
 */
#include "chat/appended_file.h"

#include <filesystem>
#include <system_error>

namespace lormika::chat {

void loadForAppending(LineBuffer& buffer, const WorkingFolder& folder, std::string_view name) {
  std::error_code ignored;
  if (std::filesystem::symlink_status(folder.resolve(name), ignored).type() ==
      std::filesystem::file_type::not_found)
    buffer.clear();
  else
    buffer.load(folder, name);
}

}  // namespace lormika::chat
