#pragma once
// The top-level widget of a form (form_peer.h builds it): the window
// system's close, move, resize and key events handed to the peer, and whether the
// user has moved the keyboard focus with Tab.

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMoveEvent>
#include <QPointer>
#include <QResizeEvent>
#include <QWidget>
#include <functional>

namespace lormika::ui::qt {

class FormWindow : public QWidget {
 public:
  explicit FormWindow(Qt::WindowFlags flags) : QWidget(nullptr, flags) {}

  // Creates the window-system window without making the widget native:
  // winId() would.
  using QWidget::create;

  // True while the focus is on the control the user moved it to with Tab
  // or Shift+Tab: a request of the program to focus another control then
  // waits until the user clicks somewhere or tabs on.
  bool focusMovedByKeyboard() const { return tabbedTo_ != nullptr && tabbedTo_ == focusWidget(); }

  std::function<void()> onClose;
  // A key the focused control left; true when the form took it.
  std::function<bool(const QKeyEvent&)> onKeyLeft;
  std::function<void()> onMove;
  std::function<void()> onResize;

 protected:
  void closeEvent(QCloseEvent* event) override {
    // The model decides whether the window goes: it hides it itself.
    event->ignore();
    if (onClose) onClose();
  }

  void moveEvent(QMoveEvent* event) override {
    QWidget::moveEvent(event);
    if (onMove) onMove();
  }

  void resizeEvent(QResizeEvent* event) override {
    QWidget::resizeEvent(event);
    if (onResize) onResize();
  }

  void keyPressEvent(QKeyEvent* event) override {
    if (onKeyLeft && onKeyLeft(*event)) {
      event->accept();
      return;
    }
    QWidget::keyPressEvent(event);
  }

  bool focusNextPrevChild(bool next) override {
    // Qt moves the focus on from a control being disabled too: that move
    // is no user's, and the program may take the focus back.
    const QWidget* from = focusWidget();
    const bool byUser = from == nullptr || from->isEnabled();
    const bool moved = QWidget::focusNextPrevChild(next);
    if (moved) tabbedTo_ = byUser ? focusWidget() : nullptr;
    return moved;
  }

 private:
  QPointer<QWidget> tabbedTo_;
};

}  // namespace lormika::ui::qt
