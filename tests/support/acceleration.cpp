#include "tests/support/acceleration.h"

namespace lormika::test {

fast::Settings runAcceleration() { return {.vectorInstructions = true, .parts = 4}; }

}  // namespace lormika::test
