/*
 * Reads LORMIKA_ACCEL anew on each call; an empty value counts as unset, scalar must match
 * exactly, and anything else throws std::invalid_argument.
 */
#include "tests/support/acceleration.h"

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace lormika::test {

fast::Settings runAcceleration() {
  const char* const forced = std::getenv("LORMIKA_ACCEL");
  if (forced == nullptr || *forced == '\0') return {.vectorInstructions = true, .parts = 4};
  if (std::string(forced) == "scalar") return {.vectorInstructions = false, .parts = 1};
  throw std::invalid_argument(std::string("LORMIKA_ACCEL=") + forced + ": the one value known is scalar");
}

}  // namespace lormika::test
