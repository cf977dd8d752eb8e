#include "tests/support/acceleration.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string>

#include "tests/support/test_platform.h"

namespace lormika::test {
namespace {

// The switch of the run with the accelerated paths forced off: were it
// lost, that run would quietly repeat the first.
TEST(RunAcceleration, ScalarInTheEnvironmentForcesThePlainCodeOnOnePart) {
  const char* const outer = std::getenv("LORMIKA_ACCEL");
  const std::optional<std::string> saved = outer ? std::optional<std::string>(outer) : std::nullopt;
  static const struct Case {
    const char* name;
    const char* value;  // nullptr: not set
    bool vectorInstructions;
    std::size_t parts;
  } cases[] = {
      {"not set", nullptr, true, 4},
      {"empty", "", true, 4},
      {"scalar", "scalar", false, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.value != nullptr) {
      ::setenv("LORMIKA_ACCEL", c.value, 1);
    } else {
      ::unsetenv("LORMIKA_ACCEL");
    }
    EXPECT_EQ(runAcceleration().vectorInstructions, c.vectorInstructions);
    TestPlatform platform;
    EXPECT_EQ(platform.accelerator().parts(), c.parts);
  }
  ::setenv("LORMIKA_ACCEL", "fast", 1);
  EXPECT_THROW(runAcceleration(), std::invalid_argument);
  if (saved) {
    ::setenv("LORMIKA_ACCEL", saved->c_str(), 1);
  } else {
    ::unsetenv("LORMIKA_ACCEL");
  }
}

}  // namespace
}  // namespace lormika::test
