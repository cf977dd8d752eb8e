#include "ui/qt/window_placement.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

namespace lormika::ui::qt {

bool compositorPlacesWindows() { return QGuiApplication::platformName() == QLatin1String("wayland"); }

void centreOverOwner(QWidget& dialog, const QWidget* owner) {
  if (owner == nullptr || compositorPlacesWindows()) return;
  const QWindow* ownerWindow = owner->windowHandle();
  if (ownerWindow == nullptr) return;
  dialog.adjustSize();
  const QRect ownerFrame = ownerWindow->frameGeometry();
  const QSize size = dialog.size().grownBy(ownerWindow->frameMargins());
  // Before the dialog's window exists, a move places its frame: Qt's own
  // centring would place its client area there, a title bar too low.
  dialog.move(ownerFrame.x() + (ownerFrame.width() - size.width()) / 2,
              ownerFrame.y() + (ownerFrame.height() - size.height()) / 2);
}

}  // namespace lormika::ui::qt
