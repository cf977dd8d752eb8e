/*
 * Flushes both streams by hand, since _Exit may leave buffers unwritten.
 */
#include "base/process_end.h"

#include <cstdio>
#include <cstdlib>

namespace lormika {

void endProcessAtOnce(int status) {
  std::fflush(stdout);
  std::fflush(stderr);
  std::_Exit(status);
}

}  // namespace lormika
