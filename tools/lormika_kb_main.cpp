#include <iostream>
#include <string>
#include <vector>

#include "base/file_io.h"
#include "tools/kb_commands.h"

int main(int argc, char** argv) {
  lormika::ignoreFileSizeLimitSignal();
  std::vector<std::string> arguments(argv + 1, argv + argc);
  return lormika::tools::runKb(arguments, {std::cin, std::cout, std::cerr});
}
