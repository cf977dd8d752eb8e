#include "chat/service_choices.h"

#include <filesystem>
#include <string>

#include "base/cp1251.h"
#include "base/failure.h"
#include "chat/program_files.h"
#include "config/config_list.h"

namespace lormika::chat {

namespace {

// The file's lines; none when there is no file yet.
ConfigList storedLines(const WorkingFolder& folder) {
  ConfigList lines;
  if (std::filesystem::exists(folder.resolve(files::kServiceChoices)))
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
  throw Failure(std::string(files::kServiceChoices) + ": '" + *line + "' is neither Yes nor No");
}

void storeChoice(const WorkingFolder& folder, const ServiceChoice& choice, bool value) {
  ConfigList lines = storedLines(folder);
  lines.setValue(choice.key, value ? "Yes" : "No");
  lines.save(folder, files::kServiceChoices);
}

}  // namespace lormika::chat
