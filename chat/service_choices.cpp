#include "chat/service_choices.h"

#include <filesystem>
#include <string>
#include <system_error>

#include "base/cp1251.h"
#include "base/cp1251_literal.h"
#include "base/failure.h"
#include "chat/program_files.h"
#include "config/config_list.h"

namespace lormika::chat {

namespace {

// The file's lines; none when there is no file yet.
ConfigList storedLines(const WorkingFolder& folder) {
  ConfigList lines;
  // Only a name that is not there at all means no file yet: a loop of
  // links, or a folder the program may not look into, fails the load.
  std::error_code ignored;
  if (std::filesystem::symlink_status(folder.resolve(files::kServiceChoices), ignored).type() !=
      std::filesystem::file_type::not_found)
    lines.load(folder, files::kServiceChoices);
  return lines;
}

}  // namespace

bool storedChoice(const WorkingFolder& folder, const ServiceChoice& choice) {
  const ConfigList lines = storedLines(folder);
  const std::string* line = lines.lineWithKey(choice.key);
  if (line == nullptr) return choice.initial;
  const std::string value = upper1251(std::string_view(*line).substr(line->find('=') + 1));
  if (value == "YES") return true;
  if (value == "NO") return false;
  throw Failure(std::string(files::kServiceChoices) + ": строка «"_cp1251 + *line +
                "» — не Yes и не No"_cp1251);
}

void storeChoice(const WorkingFolder& folder, const ServiceChoice& choice, bool value) {
  ConfigList lines = storedLines(folder);
  lines.setValue(choice.key, value ? "Yes" : "No");
  lines.save(folder, files::kServiceChoices);
}

}  // namespace lormika::chat
