#include "chat/full_screen_layout.h"

namespace lormika::chat {

MainLayout fullScreenLayout(int outerWidth, int outerHeight) {
  const int w = outerWidth;
  const int h = outerHeight;
  return {w - 4, h - 92, w - 11, h - 101, w - 5, h - 93, w - 93, w - 136, w - 163, w - 167};
}

MainLayout normalLayout() { return {588, 313, 581, 305, 585, 312, 496, 453, 426, 422}; }

}  // namespace lormika::chat
