/*
 * Keeps one Qt widget in step with its control. A derived peer's constructor passes the widget to
 * attach, which writes the whole state once; later changes come through changed, which rewrites
 * one aspect. Each apply method reads the model afresh, so a notice carries no value and a
 * repeated one does no harm. The widget pointer is null until attach runs, so nothing may be
 * applied before it.
 */
#include "ui/qt/control_peer.h"

#include "ui/qt/conversions.h"

namespace lormika::ui::qt {

namespace {
const QColor kGrayText(128, 128, 128);
}

ControlPeer::ControlPeer(Control& control, Roles roles) : control_(control), roles_(roles) {}

// The apply methods are not virtual: a derived peer with its own version, such as ComboBoxPeer
// with applyAccessible, must call it after attach.
void ControlPeer::attach(QWidget* widget) {
  widget_ = widget;
  widget_->setObjectName(toQString(control_.name()));
  applyGeometry();
  applyVisible();
  applyEnabled();
  applyHint();
  applyAccessible();
  applyCursor();
  applyColor(roles_.background, control_.color(), true);
  applyColor(roles_.text, control_.shownTextColor(), false);
  applyFont();
}

void ControlPeer::changed(Change what) {
  switch (what) {
    case Change::Geometry:
      applyGeometry();
      break;
    case Change::Visible:
      applyVisible();
      break;
    case Change::Enabled:
      applyEnabled();
      break;
    case Change::Hint:
      applyHint();
      break;
    case Change::Accessible:
      applyAccessible();
      break;
    case Change::Cursor:
      applyCursor();
      break;
    case Change::Color:
      applyColor(roles_.background, control_.color(), true);
      break;
    case Change::TextColor:
      applyColor(roles_.text, control_.shownTextColor(), false);
      break;
    case Change::Font:
      applyFont();
      break;
    // Text, ReadOnly and Focus belong to derived peers, which pass the rest on to here.
    default:
      break;
  }
}

void ControlPeer::applyGeometry() {
  const QRect bounds = toQRect(control_.bounds());
  if (widget_->geometry() != bounds) widget_->setGeometry(bounds);
}

void ControlPeer::applyVisible() {
  // A control kept out of sight has no widget to show: the model alone
  // acts for it (Enter and the default button).
  const bool shown = control_.shownToUser();
  // isHidden reads the widget's own flag; isVisible would also be false while the parent window is
  // not yet shown.
  if (shown == widget_->isHidden()) widget_->setVisible(shown);
}

void ControlPeer::applyEnabled() {
  // This attribute marks a widget disabled in its own right, whereas isEnabled is also false under
  // a disabled parent. Equal values mean model and widget disagree.
  if (control_.enabled() == widget_->testAttribute(Qt::WA_ForceDisabled))
    widget_->setEnabled(control_.enabled());
}

void ControlPeer::applyHint() {
  const QString hint = toQString(control_.hint());
  if (widget_->toolTip() != hint) widget_->setToolTip(hint);
}

void ControlPeer::applyAccessible() {
  // An empty name leaves Qt to name the widget by its own text.
  const QString name = toQString(control_.accessibleName());
  if (widget_->accessibleName() != name) widget_->setAccessibleName(name);
  const QString description = toQString(control_.accessibleDescription());
  if (widget_->accessibleDescription() != description) widget_->setAccessibleDescription(description);
}

void ControlPeer::applyCursor() {
  if (control_.cursor() == Cursor::Default) {
    if (widget_->testAttribute(Qt::WA_SetCursor)) widget_->unsetCursor();
    return;
  }
  const Qt::CursorShape shape = toCursorShape(control_.cursor());
  // The shape alone is not enough: a widget without its own cursor reports the inherited one.
  if (!widget_->testAttribute(Qt::WA_SetCursor) || widget_->cursor().shape() != shape)
    widget_->setCursor(shape);
}

void ControlPeer::applyColor(std::optional<QPalette::ColorRole> role, Color color, bool allGroups) {
  if (!role) return;
  const QColor wanted = toQColor(color);
  const QPalette& current = widget_->palette();
  // Active answers for Inactive too, as both are written together. Text also needs Disabled
  // checked, since the theme's disabled colour may differ while Active already matches.
  if (current.color(QPalette::Active, *role) == wanted &&
      (allGroups || current.color(QPalette::Disabled, *role) == kGrayText))
    return;
  // Changing a copy keeps the other roles, so background and text do not undo each other.
  QPalette palette = widget_->palette();
  if (allGroups) {
    palette.setColor(*role, wanted);
  } else {
    // A disabled control shows grey text whatever its colour, dark enough
    // to read on the silver the program's windows are painted in.
    palette.setColor(QPalette::Active, *role, wanted);
    palette.setColor(QPalette::Inactive, *role, wanted);
    palette.setColor(QPalette::Disabled, *role, kGrayText);
  }
  widget_->setPalette(palette);
}

void ControlPeer::applyFont() {
  const QFont font = toQFont(control_.font());
  if (widget_->font() != font) widget_->setFont(font);
}

}  // namespace lormika::ui::qt
