#include "chat/full_screen_layout.h"

#include <initializer_list>

namespace lormika::chat {

MainLayout normalLayout() { return {588, 313, 581, 305, 585, 312, 496, 453, 426, 422}; }

MainLayout fullScreenLayout(int clientWidth, int clientHeight) {
  const int wider = clientWidth - kNormalClientWidth;
  const int higher = clientHeight - kNormalClientHeight;
  MainLayout layout = normalLayout();
  // What reaches or sits at the right edge follows it; the same for the
  // bottom edge.
  for (int* x : {&layout.tabControl1Width, &layout.displayWidth, &layout.tabControl2Width, &layout.inputWidth,
                 &layout.speakLeft, &layout.enRusLeft, &layout.cancelLeft})
    *x += wider;
  for (int* y : {&layout.tabControl1Height, &layout.displayHeight, &layout.tabControl2Top}) *y += higher;
  return layout;
}

}  // namespace lormika::chat
