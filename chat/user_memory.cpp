/*
 * Reads the user's name and gender from "key=value" lines and writes them back. Both directions
 * start from the same loaded list: reading picks two values out of it, while storing sets those
 * two in it and saves the whole list, so unrelated lines survive. Nothing is cached between calls.
 */
#include "chat/user_memory.h"

#include <filesystem>

#include "base/cp1251.h"
#include "chat/program_files.h"
#include "config/config_list.h"

namespace lormika::chat {

namespace {

constexpr std::string_view kNameKey = "Name";
constexpr std::string_view kGenderKey = "Gender";
constexpr std::string_view kMasculine = "Masculine";
constexpr std::string_view kFeminine = "Feminine";

ConfigList storedLines(const WorkingFolder& folder) {
  ConfigList lines;
  // The check turns a missing file into an empty list, from which name and gender read as unknown.
  if (std::filesystem::exists(folder.resolve(files::kUserMemory))) lines.load(folder, files::kUserMemory);
  return lines;
}

// The value of the first line whose key is `key`, ignoring letter case.
std::string valueOf(const ConfigList& lines, std::string_view key) {
  const std::string wanted = upper1251(key);
  for (const std::string& line : lines.lines()) {
    const auto equals = line.find('=');
    // Only the first '=' splits the line, so "Name=a=b" gives "a=b". Spaces around the key are not
    // trimmed and would prevent a match.
    if (equals != std::string::npos && upper1251(std::string_view(line).substr(0, equals)) == wanted)
      return line.substr(equals + 1);
  }
  return {};
}

}  // namespace

UserMemory storedUserMemory(const WorkingFolder& folder) {
  const ConfigList lines = storedLines(folder);
  UserMemory memory;
  memory.name = valueOf(lines, kNameKey);
  const std::string gender = upper1251(valueOf(lines, kGenderKey));
  if (gender == upper1251(kMasculine)) memory.gender = Gender::Masculine;
  if (gender == upper1251(kFeminine)) memory.gender = Gender::Feminine;
  return memory;
}

void storeUserMemory(const WorkingFolder& folder, const UserMemory& memory) {
  ConfigList lines = storedLines(folder);
  lines.setValue(kNameKey, memory.name);
  // Unknown passes an empty value, which matches neither gender word when read back.
  lines.setValue(kGenderKey, memory.gender == Gender::Masculine  ? kMasculine
                             : memory.gender == Gender::Feminine ? kFeminine
                                                                 : std::string_view());
  lines.save(folder, files::kUserMemory);
}

}  // namespace lormika::chat
