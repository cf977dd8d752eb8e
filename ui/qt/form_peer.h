#pragma once
// A form's window and every peer of its components. The window is a fixed-
// size top-level widget: the menu bar on top, the client area below it in
// the model's client size, placed where the model's outer bounds put the
// frame. Input reaches the model as a test would make it:
//  - a key press at the window goes to the form's key steps: the hook and
//    the shortcuts before the focused control sees it, the default button
//    after the control left it (Form::keyBeforeControl, keyAfterControl);
//  - closing by the window system runs the form's onSystemClose, or closes
//    the form (which ends the program for the main window);
//  - a disabled form takes no input but keeps its look, as a window that
//    waits for a secondary one does; Qt's disabling would grey every
//    control, and grey text vanishes on the windows' silver.

#include <memory>
#include <vector>

#include <QObject>
#include <QWidget>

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
  void applyWindowState();
  void applyVisible();
  void applyEnabled();
  void applyColor();
  void systemClose();

  Form& form_;
  std::unique_ptr<FormWindow> window_;
  QMenuBar* menuBar_ = nullptr;
  QWidget* client_ = nullptr;
  int menuHeight_ = 0;
  // Declared after the window: peers go first and their connections with
  // them, before any widget is torn down.
  std::vector<std::unique_ptr<Peer>> peers_;
  std::vector<std::unique_ptr<MenuItemPeer>> menuPeers_;
};

}  // namespace lormika::ui::qt
