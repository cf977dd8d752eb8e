/*
 * Supplies the system's side of the console platform: clock seed, calendar time, user folder,
 * error output and the English word list.
 */
#include "tools/console_platform.h"

#include <chrono>
#include <ctime>
#include <ostream>

#include "base/cp1251.h"
#include "base/user_data_folder.h"

namespace lormika::tools {

// clockSeed() is called while members are still being set up, which works because it reads none of
// them.
ConsolePlatform::ConsolePlatform(const WorkingFolder& folder, std::ostream& errors)
    : HeadlessPlatform(folder.root(), {}), errors_(errors), random_(clockSeed()) {}

std::filesystem::path ConsolePlatform::userDataFolder() const { return lormika::userDataFolder(); }

std::uint64_t ConsolePlatform::clockSeed() {
  return static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}

ui::DateTime ConsolePlatform::localTime() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // std::tm counts years from 1900 and months from 0: 125 and 0 mean January 2025.
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

void ConsolePlatform::showError(const std::string&, const std::string& message) {
  errors_ << cp1251ToUtf8(message) << '\n';
}

const WordList& ConsolePlatform::englishWords() {
  // An unreadable file leaves an empty list, which is kept as well, so the file is not tried
  // again.
  if (!englishWords_) englishWords_ = WordList::read(kSystemEnglishWords);
  return *englishWords_;
}

}  // namespace lormika::tools
