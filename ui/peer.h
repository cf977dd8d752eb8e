#pragma once
// The other side of a component: a real widget in the Qt layer, nothing in
// tests. A component tells its peer after each change of its model; the peer
// reads the model and updates its widget only where it really differs.

#include "ui/types.h"

namespace lormika::ui {

class Peer {
 public:
  virtual ~Peer() = default;
  virtual void changed(Change what) = 0;
};

}  // namespace lormika::ui
