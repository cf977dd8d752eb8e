#pragma once
// The two layouts of the main window's panels and controls: normal, the
// start-up layout with the display one pixel higher (305 rather than 304),
// and full screen, the normal layout stretched to the maximised window's
// client area: every control keeps its distances to the right and bottom
// edges, so the lower panel still rests on the status bar.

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

// The client area the normal layout fills.
inline constexpr int kNormalClientWidth = 587;
inline constexpr int kNormalClientHeight = 361;

MainLayout normalLayout();
MainLayout fullScreenLayout(int clientWidth, int clientHeight);

}  // namespace lormika::chat
