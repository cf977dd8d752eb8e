/*
 * Hands the command-line arguments to runKb and returns its result as the exit status, with both
 * output streams wrapped for the whole run.
 */
#include <unistd.h>

#include <iostream>
#include <string>
#include <vector>

#include "base/file_io.h"
#include "tools/kb_commands.h"
#include "tools/terminal_output.h"

int main(int argc, char** argv) {
  lormika::ignoreFileSizeLimitSignal();
  const lormika::tools::TerminalEscaping out(std::cout, STDOUT_FILENO);
  const lormika::tools::TerminalEscaping err(std::cerr, STDERR_FILENO);
  std::vector<std::string> arguments(argv + 1, argv + argc);
  return lormika::tools::runKb(arguments, {std::cin, std::cout, std::cerr});
}
