#pragma once
// The options a window program answers in the terminal: --help and
// --version. They are taken before Qt starts, so they work without a
// display, where Qt would abort before printing anything.

#include <optional>
#include <string_view>

namespace lormika::apps {

// When the command line is `program --help` or `program --version`, prints
// the usage text or the version to standard output and gives the exit
// status; nothing otherwise, and the program opens its window. `usage`
// describes what the program does, in a line or two.
std::optional<int> answerTerminalOption(int argc, char** argv, std::string_view program,
                                        std::string_view usage);

}  // namespace lormika::apps
