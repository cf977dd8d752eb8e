#include "tools/console_platform.h"

#include <chrono>
#include <ctime>
#include <ostream>

#include "base/cp1251.h"
#include "base/file_io.h"
#include "ui/sound_player.h"

namespace lormika::tools {

namespace {

std::string formatNow(const char* format) {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  return std::string(text, std::strftime(text, sizeof text, format, &local));
}

}  // namespace

ConsolePlatform::ConsolePlatform(WorkingFolder folder, std::ostream& errors)
    : folder_(std::move(folder)), errors_(errors), random_(clockSeed()) {}

std::uint64_t ConsolePlatform::clockSeed() {
  return static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}

// The Russian regional formats: day.month.year and hours:minutes:seconds.
std::string ConsolePlatform::shortDate() { return formatNow("%d.%m.%Y"); }
std::string ConsolePlatform::longTime() { return formatNow("%H:%M:%S"); }

void ConsolePlatform::openSound(const ui::SoundPlayer& player) {
  if (!readWholeFile(folder_.resolve(player.fileName()))) throw ui::cannotPlaySound(player.fileName());
}

void ConsolePlatform::showError(const std::string&, const std::string& message) {
  errors_ << cp1251ToUtf8(message) << '\n';
}

}  // namespace lormika::tools
