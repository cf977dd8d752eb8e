#pragma once
// The accelerated paths as the tests take them: vector instructions and
// four parts, so that worker threads run on any machine, one processor or
// many.

#include "fast/engines.h"

namespace lormika::test {

fast::Settings runAcceleration();

}  // namespace lormika::test
