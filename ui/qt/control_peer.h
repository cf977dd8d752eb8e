#pragma once
// The part every control's peer shares: the widget's place in its parent,
// visible and enabled states, tooltip, the name and description assistive
// technology reads, mouse pointer, colours and font. Each
// is written to the widget only when it differs from what the widget has, so
// a handler that sets the same state on every timer tick costs nothing here.
// A peer is a QObject so that its connections end with it: peers die before
// their widgets, and a widget being torn down must not reach the model.

#include <QObject>
#include <QPalette>
#include <QWidget>
#include <optional>

#include "ui/application.h"
#include "ui/component.h"
#include "ui/peer.h"

namespace lormika::ui::qt {

class ControlPeer : public QObject, public Peer {
 public:
  // The palette roles that show the control's colour and its text colour;
  // nothing where the control kind does not show that colour.
  struct Roles {
    std::optional<QPalette::ColorRole> background;
    std::optional<QPalette::ColorRole> text;
  };

  explicit ControlPeer(Control& control, Roles roles = {});

  QWidget* widget() const { return widget_; }
  void changed(Change what) override;

 protected:
  // Takes the widget this peer shows the control in and gives it the
  // control's current state. Called once by the constructor of each kind.
  void attach(QWidget* widget);
  // Runs an input event of this control through the application's dispatch.
  template <class F>
  void handle(F&& event) {
    control_.application().handleEvent(std::forward<F>(event));
  }

 private:
  void applyGeometry();
  void applyVisible();
  void applyEnabled();
  void applyHint();
  void applyAccessible();
  void applyCursor();
  void applyColor(std::optional<QPalette::ColorRole> role, Color color, bool allGroups);
  void applyFont();

  Control& control_;
  Roles roles_;
  QWidget* widget_ = nullptr;
};

}  // namespace lormika::ui::qt
