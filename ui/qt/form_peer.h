#pragma once
// A form's window and every peer of its components. The window is a fixed-
// size top-level widget: the menu bar on top, the client area below it in
// the model's client size, its frame centred where the model's outer bounds
// are. Assistive technology sees the main window as a frame and a secondary
// one as a dialog, each named by its caption. Where the window system moves
// it (the user drags it with a window manager), the model's bounds follow.
// A secondary window is modal for the main window. Input reaches the model
// as a test would make it:
//  - a key press at the window goes to the form's key steps: the hook and
//    the shortcuts before the focused control sees it, the default button
//    after the control left it (Form::keyBeforeControl, keyAfterControl);
//  - closing by the window system runs the form's onSystemClose, or closes
//    the form (which ends the program for the main window);
//  - a disabled form takes no input but keeps its look, as a window that
//    waits for a secondary one does; Qt's disabling would grey every
//    control, and grey text vanishes on the windows' silver. The keyboard
//    given to it goes on to the secondary window shown.

#include <QMargins>
#include <QObject>
#include <QPoint>
#include <QWidget>
#include <cstddef>
#include <deque>
#include <memory>
#include <optional>
#include <vector>

#include "ui/form.h"
#include "ui/peer.h"
#include "ui/qt/menu_peers.h"

class QMenuBar;

namespace lormika::ui::qt {

class FormWindow;

class FormPeer : public QObject, public Peer {
 public:
  // `owner` is the main window for a secondary form, nullptr for the main
  // window itself. Builds the widgets of every component.
  FormPeer(Form& form, QWidget* owner);
  ~FormPeer() override;

  Form& form() const { return form_; }
  QWidget* window() const;
  // The model's outer bounds for the window maximised: its client area then
  // fills the work area less the window manager's frame and the menu bar.
  Rect maximizedBounds() const;
  void changed(Change what) override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void buildComponents();
  void applyGeometry();
  // The menu bar and the client area fill the window's width, the client
  // area the height below the menu bar.
  void fillWindow();
  // Where the window's frame goes for the model's outer bounds: they share
  // their centre, since the window manager's frame and the menu bar differ
  // from the frame the model counts. A window centred in the model, on the
  // desktop or over another window, is then centred on the screen too.
  QPoint frameOffset() const;
  // False while maximised, when a move the window system reports is not the
  // user's, and where the compositor places every window.
  bool placedByProgram() const;
  void placeWindow();
  // Places the window again when the window manager's frame has changed
  // since it was placed; true when it did.
  bool framedAnew();
  // The window system reported the window somewhere: the echo of a place
  // asked for, or a move of its own, which the model takes over.
  void windowMoved();
  void applyWindowState();
  void applyVisible();
  void applyEnabled();
  void applyColor();
  void systemClose();
  // The window system gave a window the keyboard while it waits for a
  // secondary one (a click on it, where no window manager keeps a modal
  // window's keyboard): the secondary window shown takes it back.
  void giveKeyboardToShownWindow();

  Form& form_;
  QWidget* owner_;
  std::unique_ptr<FormWindow> window_;
  QMenuBar* menuBar_ = nullptr;
  QWidget* client_ = nullptr;
  int menuHeight_ = 0;
  // Where the window's frame is, as asked for or as the window system put
  // it; the places asked for that the window system has not reported yet,
  // so that a late report of an earlier place is not taken for a move;
  // and the window manager's frame they were reckoned with.
  static constexpr std::size_t kUnreportedPlaces = 1024;
  std::optional<QPoint> place_;
  std::deque<QPoint> unreported_;
  QMargins placedInFrame_;
  // Declared after the window: peers go first and their connections with
  // them, before any widget is torn down.
  std::vector<std::unique_ptr<Peer>> peers_;
  std::vector<std::unique_ptr<MenuItemPeer>> menuPeers_;
};

}  // namespace lormika::ui::qt
