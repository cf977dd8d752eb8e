/*
 * Converts the launcher's message one character at a time, then clears the variable it came from.
 */
#include "apps/launch_failure.h"

#include <cstdlib>
#include <string_view>

#include "base/cp1251.h"

namespace lormika::apps {

std::optional<std::string> takeLaunchFailure() {
  const char* value = std::getenv(kLaunchFailureVariable);
  if (value == nullptr || *value == '\0') {
    unsetenv(kLaunchFailureVariable);
    return std::nullopt;
  }
  const std::string_view utf8(value);
  std::string message;
  for (std::size_t pos = 0; pos < utf8.size();) {
    const std::optional<char32_t> c = decodeUtf8(utf8, pos);
    // A malformed byte leaves pos where it was; stepping over it keeps the loop moving and yields
    // one "?".
    if (!c) ++pos;
    const std::optional<char> shown = c ? cp1251FromCodePoint(*c) : std::nullopt;
    message += shown.value_or('?');
  }
  // Last, because utf8 views the environment's own storage.
  unsetenv(kLaunchFailureVariable);
  return message;
}

}  // namespace lormika::apps
