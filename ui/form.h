#pragma once
// A window: caption, outer bounds, frame, enabled and visible states, its
// components in construction order and its main menu. Forms are created by
// the Application, which builds their widgets and then runs `onCreate`.

#include <functional>
#include <string>
#include <vector>

#include "ui/handler.h"
#include "ui/keys.h"
#include "ui/peer.h"
#include "ui/types.h"

namespace lormika::ui {

class Application;
class Component;
class MenuItem;

// The window frame around the client area, in pixels.
struct Frame {
  int left = 3;
  int top = 24;
  int right = 3;
  int bottom = 3;
};

enum class WindowState { Normal, Maximized };

class Form {
 public:
  Form(Application& application, std::string name, std::string caption);
  virtual ~Form() = default;
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;

  Application& application() const { return application_; }
  const std::string& name() const { return name_; }

  const std::string& caption() const { return caption_; }
  void setCaption(std::string caption);

  // Outer bounds, frame included, in screen pixels.
  const Rect& bounds() const { return bounds_; }
  void setBounds(const Rect& bounds);
  void setLeft(int left) { setBounds({left, bounds_.top, bounds_.width, bounds_.height}); }
  void setTop(int top) { setBounds({bounds_.left, top, bounds_.width, bounds_.height}); }
  void setHeight(int height) { setBounds({bounds_.left, bounds_.top, bounds_.width, height}); }
  const Frame& frame() const { return frame_; }
  int clientWidth() const { return bounds_.width - frame_.left - frame_.right; }
  int clientHeight() const { return bounds_.height - frame_.top - frame_.bottom; }
  void setClientSize(int width, int height);
  // Places the window in the middle of the desktop's work area.
  void centre();
  // Places the window in the middle of another window.
  void centreOver(const Form& owner);
  // The window system (the user dragging it, a window manager) has put the
  // window's outer top-left here. The window is there already: its peer is
  // not told.
  void movedByWindowSystem(int left, int top);

  WindowState windowState() const { return state_; }
  // Maximising takes the platform's maximised bounds, whose client area
  // fills the work area; returning to normal restores the bounds the window
  // had before.
  void setWindowState(WindowState state);

  bool hasSystemMenu = true;
  bool hasMinimizeBox = true;
  // Esc closes the window as its close box does: a secondary window that
  // the keyboard alone can leave.
  bool closesOnEscape = false;

  Color color() const { return color_; }
  void setColor(Color color);
  // A colour of the form or of a control changed: every control draws its
  // text afresh against what now lies behind it.
  void backdropsChanged();

  bool visible() const { return visible_; }
  void show();
  void hide();
  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled);

  // Closes the window; closing the main window ends the program.
  void close();
  // The user closed the window other than by the program's own commands:
  // onSystemClose runs, or without one the window closes.
  void closedByUser();

  // A key pressed while the window is active passes three steps; the first
  // that takes it ends its way (true when one did):
  //  - keyBeforeControl: a disabled window takes every key and does nothing
  //    with it, as it waits for a secondary one; the application's message
  //    hook sees the key; the form's own onKeyPreview may take it; an
  //    enabled menu item whose shortcut it is runs;
  //  - the focused control's own handling, which only a window system has;
  //  - keyAfterControl: Enter belongs to the default button and clicks it
  //    while the button is enabled and visible; Esc closes a window that
  //    closesOnEscape as its close box does.
  // keyPress takes the key through both steps of the toolkit: a window
  // whose controls take no keys themselves, as on the headless platforms.
  bool keyPress(const KeyPress& key);
  bool keyBeforeControl(const KeyPress& key);
  bool keyAfterControl(const KeyPress& key);

  const std::vector<Component*>& components() const { return components_; }
  // The entries of the menu bar, in order.
  const std::vector<MenuItem*>& menu() const { return menu_; }

  // Sees each key before the window's menu and controls do, through the
  // dispatch; true when it took the key. Empty: none is taken here.
  std::function<bool(const KeyPress&)> onKeyPreview;

  // Runs once the widgets exist (the window's creation step).
  Handler onCreate;
  // The window system closed the window some other way than the program's
  // own commands (close box, window manager). Empty: the window just hides.
  Handler onSystemClose;

  Peer* peer() const { return peer_; }
  void setPeer(Peer* peer) { peer_ = peer; }

  // Called by the constructors of Component and of top-level MenuItems.
  void registerComponent(Component& component);
  void registerMenuEntry(MenuItem& entry);

 private:
  void centreIn(const Rect& area);
  void notify(Change what) {
    if (peer_ != nullptr) peer_->changed(what);
  }

  Application& application_;
  std::string name_;
  std::string caption_;
  Rect bounds_;
  Rect normalBounds_;
  Frame frame_;
  WindowState state_ = WindowState::Normal;
  Color color_ = kSilver;
  bool visible_ = false;
  bool enabled_ = true;
  std::vector<Component*> components_;
  std::vector<MenuItem*> menu_;
  Peer* peer_ = nullptr;
};

}  // namespace lormika::ui
