/*
 * Draws evenly below n; an empty range leaves the engine untouched.
 */
#include "base/random.h"

namespace lormika {

int StdRandom::below(int n) {
  if (n <= 0) return 0;
  return std::uniform_int_distribution<int>(0, n - 1)(engine_);
}

}  // namespace lormika
