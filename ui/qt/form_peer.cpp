#include "ui/qt/form_peer.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMoveEvent>
#include <QResizeEvent>
#include <QScreen>
#include <QWindow>
#include <algorithm>
#include <map>

#include "ui/application.h"
#include "ui/button.h"
#include "ui/qt/accessible_roles.h"
#include "ui/qt/button_peers.h"
#include "ui/qt/conversions.h"
#include "ui/qt/edit_peers.h"
#include "ui/qt/form_window.h"
#include "ui/qt/rich_display_peer.h"
#include "ui/qt/static_peers.h"
#include "ui/qt/virtual_keys.h"
#include "ui/qt/window_placement.h"

namespace lormika::ui::qt {

namespace {

Qt::WindowFlags windowFlags(const Form& form) {
  // No maximise box: the windows keep the size the program gives them.
  Qt::WindowFlags flags = Qt::CustomizeWindowHint | Qt::WindowTitleHint;
  if (!form.hasSystemMenu) return flags | Qt::Dialog;
  flags |= Qt::Window | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
  if (form.hasMinimizeBox) flags |= Qt::WindowMinimizeButtonHint;
  return flags;
}

bool isInput(const QEvent& event) {
  switch (event.type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
      return true;
    default:
      return false;
  }
}

}  // namespace

FormPeer::FormPeer(Form& form, QWidget* owner)
    : form_(form), owner_(owner), window_(std::make_unique<FormWindow>(windowFlags(form))) {
  // A frame for the main window, a dialog for a secondary one.
  setAccessibleRole(*window_, owner == nullptr ? QAccessible::Window : QAccessible::Dialog);
  window_->setObjectName(toQString(form_.name()));
  window_->setAttribute(Qt::WA_QuitOnClose, false);
  if (!form_.menu().empty()) {
    menuBar_ = new QMenuBar(window_.get());
    for (MenuItem* entry : form_.menu()) MenuItemPeer::build(*entry, menuBar_, nullptr, menuPeers_);
    menuHeight_ = menuBar_->sizeHint().height();
  }
  client_ = new QWidget(window_.get());
  client_->setObjectName(QStringLiteral("client"));
  client_->setAutoFillBackground(true);
  buildComponents();

  window_->setWindowTitle(toQString(form_.caption()));
  applyEnabled();
  applyColor();
  applyGeometry();
  window_->onClose = [this] { systemClose(); };
  window_->onKeyLeft = [this](const QKeyEvent& key) { return form_.keyAfterControl(keyPressOf(key)); };
  window_->onMove = [this] { windowMoved(); };
  window_->onResize = [this] { fillWindow(); };
  // The key hook watches the window object itself: a key press reaches it
  // once, before Qt hands it to the focus widget and its parents.
  window_->create();
  window_->windowHandle()->installEventFilter(this);
  // Owned by the main window in the window system only: a child widget
  // would be disabled with it while it waits for the secondary window.
  // Modal for it, as the program keeps it while one is shown: the window
  // manager then keeps the secondary window on top and gives it the
  // keyboard when the main window is clicked.
  if (owner != nullptr) {
    window_->windowHandle()->setTransientParent(owner->windowHandle());
    window_->setWindowModality(Qt::WindowModal);
  }
  applyVisible();
}

FormPeer::~FormPeer() {
  window_->onClose = nullptr;
  window_->onKeyLeft = nullptr;
  window_->onMove = nullptr;
  window_->onResize = nullptr;
}

QWidget* FormPeer::window() const { return window_.get(); }

Rect FormPeer::maximizedBounds() const {
  const QRect area = window_->screen()->availableGeometry();
  // The window manager's title bar and borders; none without one.
  const QSize decoration = window_->frameGeometry().size() - window_->size();
  const Frame& frame = form_.frame();
  const int clientWidth = area.width() - decoration.width();
  const int clientHeight = area.height() - decoration.height() - menuHeight_;
  return {area.left(), area.top(), clientWidth + frame.left + frame.right,
          clientHeight + frame.top + frame.bottom};
}

void FormPeer::buildComponents() {
  std::map<const Control*, QWidget*> widgets;
  for (Component* component : form_.components()) {
    auto* control = dynamic_cast<Control*>(component);
    if (control == nullptr) continue;
    const auto parentWidget = widgets.find(control->parent());
    QWidget* parent = parentWidget != widgets.end() ? parentWidget->second : client_;
    std::unique_ptr<ControlPeer> peer;
    if (auto* edit = dynamic_cast<Edit*>(control))
      peer = std::make_unique<EditPeer>(*edit, parent);
    else if (auto* spin = dynamic_cast<SpinEdit*>(control))
      peer = std::make_unique<SpinEditPeer>(*spin, parent);
    else if (auto* combo = dynamic_cast<ComboBox*>(control))
      peer = std::make_unique<ComboBoxPeer>(*combo, parent);
    else if (auto* button = dynamic_cast<Button*>(control))
      peer = std::make_unique<ButtonPeer>(*button, parent);
    else if (auto* box = dynamic_cast<CheckBox*>(control))
      peer = std::make_unique<CheckBoxPeer>(*box, parent);
    else if (auto* radio = dynamic_cast<RadioButton*>(control))
      peer = std::make_unique<RadioButtonPeer>(*radio, parent);
    else if (auto* display = dynamic_cast<RichDisplay*>(control))
      peer = std::make_unique<RichDisplayPeer>(*display, parent);
    else if (auto* memo = dynamic_cast<Memo*>(control))
      peer = std::make_unique<MemoPeer>(*memo, parent);
    else if (auto* bar = dynamic_cast<StatusBar*>(control))
      peer = std::make_unique<StatusBarPeer>(*bar, parent);
    else if (auto* label = dynamic_cast<Label*>(control))
      peer = std::make_unique<LabelPeer>(*label, parent);
    else if (auto* image = dynamic_cast<Image*>(control))
      peer = std::make_unique<ImagePeer>(*image, parent);
    else if (auto* group = dynamic_cast<GroupBox*>(control))
      peer = std::make_unique<GroupBoxPeer>(*group, parent);
    else if (auto* panel = dynamic_cast<Panel*>(control))
      peer = std::make_unique<PanelPeer>(*panel, parent);
    else
      continue;
    widgets[control] = peer->widget();
    control->setPeer(peer.get());
    peers_.push_back(std::move(peer));
  }
}

void FormPeer::changed(Change what) {
  switch (what) {
    case Change::Caption: {
      const QString caption = toQString(form_.caption());
      if (window_->windowTitle() != caption) window_->setWindowTitle(caption);
      break;
    }
    case Change::Geometry:
      applyGeometry();
      break;
    case Change::WindowState:
      applyWindowState();
      break;
    case Change::Visible:
      applyVisible();
      break;
    case Change::Enabled:
      applyEnabled();
      break;
    case Change::Color:
      applyColor();
      break;
    default:
      break;
  }
}

void FormPeer::applyGeometry() {
  const QSize client(form_.clientWidth(), form_.clientHeight());
  const QSize size(client.width(), client.height() + menuHeight_);
  if (form_.windowState() == WindowState::Normal) {
    if (window_->minimumSize() != size || window_->maximumSize() != size) window_->setFixedSize(size);
  } else if (window_->size() != size) {
    window_->resize(size);
  }
  placeWindow();
  fillWindow();
}

void FormPeer::fillWindow() {
  // At least the model's client size; more where the window system made
  // the window larger (a maximised window fills what the window manager
  // gives it), so no strip of the window's own background shows.
  const QSize client(std::max(form_.clientWidth(), window_->width()),
                     std::max(form_.clientHeight(), window_->height() - menuHeight_));
  if (menuBar_ != nullptr && menuBar_->geometry() != QRect(0, 0, client.width(), menuHeight_))
    menuBar_->setGeometry(0, 0, client.width(), menuHeight_);
  if (client_->geometry() != QRect(QPoint(0, menuHeight_), client))
    client_->setGeometry(QRect(QPoint(0, menuHeight_), client));
}

QPoint FormPeer::frameOffset() const {
  const QWindow* handle = window_->windowHandle();
  const QMargins frame = handle != nullptr ? handle->frameMargins() : QMargins();
  const Rect& outer = form_.bounds();
  const int width = form_.clientWidth() + frame.left() + frame.right();
  const int height = form_.clientHeight() + menuHeight_ + frame.top() + frame.bottom();
  return {(outer.width - width) / 2, (outer.height - height) / 2};
}

bool FormPeer::placedByProgram() const {
  return !compositorPlacesWindows() && form_.windowState() == WindowState::Normal;
}

void FormPeer::placeWindow() {
  // A maximised window is placed too, at the work area's top left: without a
  // window manager nothing else puts it there.
  if (compositorPlacesWindows()) return;
  const Rect& outer = form_.bounds();
  const QPoint corner(outer.left, outer.top);
  const QPoint place = form_.windowState() == WindowState::Normal ? corner + frameOffset() : corner;
  if (const QWindow* handle = window_->windowHandle()) placedInFrame_ = handle->frameMargins();
  if (place == place_) return;
  place_ = place;
  unreported_.push_back(place);
  if (unreported_.size() > kUnreportedPlaces) unreported_.pop_front();
  window_->move(place);
}

bool FormPeer::framedAnew() {
  const QWindow* handle = window_->windowHandle();
  if (handle == nullptr || handle->frameMargins() == placedInFrame_) return false;
  // The window manager has framed the window since it was placed: place it
  // again by the frame it really has.
  place_.reset();
  placeWindow();
  return true;
}

void FormPeer::windowMoved() {
  if (!placedByProgram() || framedAnew()) return;
  const QPoint place = window_->pos();
  const auto asked = std::find(unreported_.begin(), unreported_.end(), place);
  if (asked != unreported_.end()) {
    // The report of a place asked for; those asked for before it are past.
    unreported_.erase(unreported_.begin(), asked + 1);
    return;
  }
  if (place == place_) return;
  place_ = place;
  const QPoint outer = place - frameOffset();
  form_.movedByWindowSystem(outer.x(), outer.y());
}

void FormPeer::applyWindowState() {
  // Maximising and restoring move the window: its place is asked for anew.
  place_.reset();
  if (form_.windowState() == WindowState::Maximized) {
    window_->setMinimumSize(0, 0);
    window_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    applyGeometry();
    if (form_.visible()) window_->showMaximized();
  } else {
    if (form_.visible()) window_->showNormal();
    applyGeometry();
  }
}

void FormPeer::applyVisible() {
  if (form_.visible() == window_->isVisible()) return;
  if (!form_.visible()) {
    const bool hadKeyboard = window_->isActiveWindow();
    window_->hide();
    // The keyboard goes back to the window the secondary one was opened
    // from: without a window manager nothing else gives it back.
    if (hadKeyboard && owner_ != nullptr && !compositorPlacesWindows()) owner_->activateWindow();
    return;
  }
  if (form_.windowState() == WindowState::Maximized)
    window_->showMaximized();
  else
    window_->show();
  if (!compositorPlacesWindows()) window_->activateWindow();
}

void FormPeer::applyColor() {
  const QColor color = toQColor(form_.color());
  if (client_->palette().color(QPalette::Window) == color) return;
  QPalette palette = client_->palette();
  palette.setColor(QPalette::Window, color);
  client_->setPalette(palette);
}

void FormPeer::systemClose() {
  // A disabled window takes no input, its close box included.
  if (!form_.enabled()) return;
  form_.application().handleEvent([this] { form_.closedByUser(); });
}

void FormPeer::applyEnabled() {
  // The menu's access keys reach the menu bar without passing the window.
  if (menuBar_ != nullptr && menuBar_->isEnabled() != form_.enabled()) menuBar_->setEnabled(form_.enabled());
}

bool FormPeer::eventFilter(QObject* watched, QEvent* event) {
  if (watched != window_->windowHandle()) return false;
  // Shown, and framed by then if a window manager frames it.
  if (event->type() == QEvent::Expose && placedByProgram()) framedAnew();
  if (event->type() == QEvent::KeyPress)
    return form_.keyBeforeControl(keyPressOf(static_cast<const QKeyEvent&>(*event)));
  if (event->type() == QEvent::FocusIn && !form_.enabled()) giveKeyboardToShownWindow();
  return !form_.enabled() && isInput(*event);
}

void FormPeer::giveKeyboardToShownWindow() {
  for (const auto& other : form_.application().forms()) {
    if (other.get() == &form_ || !other->visible() || !other->enabled()) continue;
    if (auto* peer = dynamic_cast<FormPeer*>(other->peer())) {
      peer->window()->activateWindow();
      return;
    }
  }
}

}  // namespace lormika::ui::qt
