#pragma once
// The accelerated paths as the tests take them: vector instructions and
// four parts, so that worker threads run on any machine, one processor or
// many. LORMIKA_ACCEL=scalar in the environment forces them off, the plain
// code on one part, for a run of the suites the way a machine without them
// goes; any other value stops the test that asks. Only the tests read it.

#include "fast/engines.h"

namespace lormika::test {

// The settings of the test platforms and of the tests that load files.
fast::Settings runAcceleration();

}  // namespace lormika::test
