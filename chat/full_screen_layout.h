#pragma once
// The two layouts of the main window's panels and controls: full screen,
// computed from the outer size of the maximised window, and normal, the
// start-up layout with the display one pixel higher (305 rather than 304).

namespace lormika::chat {

struct MainLayout {
  int tabControl1Width;
  int tabControl1Height;
  int displayWidth;
  int displayHeight;
  int tabControl2Width;
  int tabControl2Top;
  int speakLeft;
  int enRusLeft;
  int cancelLeft;
  int inputWidth;
  friend bool operator==(const MainLayout&, const MainLayout&) = default;
};

// `outerWidth` and `outerHeight` are the maximised window's outer bounds.
MainLayout fullScreenLayout(int outerWidth, int outerHeight);
MainLayout normalLayout();

}  // namespace lormika::chat
