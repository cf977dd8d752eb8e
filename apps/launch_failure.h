#pragma once
// The failure the launcher (lormika-launch) hands to the program it starts
// when the desktop has no notification to tell it with: the program shows
// it in its error box before its windows, since a desktop start shows no
// standard error.

#include <optional>
#include <string>

namespace lormika::apps {

// The environment variable the launcher sets to its message, in UTF-8.
inline constexpr const char* kLaunchFailureVariable = "LORMIKA_LAUNCH_FAILURE";

// The launcher's message in Windows-1251, a character the code page lacks
// shown as "?", or nothing when there is none. The variable is removed, so
// that no process the program starts reports it again.
std::optional<std::string> takeLaunchFailure();

}  // namespace lormika::apps
