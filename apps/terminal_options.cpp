/*
 * Compares a lone argument with two exact options and prints the answer; an empty result sends the
 * caller on to its window.
 */
#include "apps/terminal_options.h"

#include <iostream>
#include <string>

namespace lormika::apps {

std::optional<int> answerTerminalOption(int argc, char** argv, std::string_view program,
                                        std::string_view usage) {
  // argc counts the program name too, so an option followed by another argument goes unanswered.
  if (argc != 2) return std::nullopt;
  const std::string_view option = argv[1];
  if (option == "--version") {
    std::cout << program << ' ' << LORMIKA_VERSION << '\n';
    return 0;
  }
  if (option == "--help") {
    std::cout << "usage: " << program << " [--help | --version]\n"
              << usage << "\n  --help      print this text\n  --version   print the version\n";
    return 0;
  }
  return std::nullopt;
}

}  // namespace lormika::apps
