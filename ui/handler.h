#pragma once

#include <functional>

namespace lormika::ui {

// An event handler of a component. Empty means the event does nothing.
using Handler = std::function<void()>;

inline void run(const Handler& handler) {
  if (handler) handler();
}

}  // namespace lormika::ui
