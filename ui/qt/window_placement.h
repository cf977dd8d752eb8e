#pragma once
// Where windows go on the screen. On Wayland the compositor places every
// window and gives the keyboard to one, and a program asks for neither;
// elsewhere a dialog goes centred over the window it belongs to, frame over
// frame.

class QWidget;

namespace lormika::ui::qt {

// True where windows cannot be moved or given the keyboard by the program.
bool compositorPlacesWindows();

// Places a dialog centred over its owner, the window manager's frames
// included: the frame the manager will draw around the dialog is taken to
// be the owner's. Without an owner, or where the compositor places windows,
// leaves the dialog to Qt. REQUIRES: the dialog has not been shown yet.
void centreOverOwner(QWidget& dialog, const QWidget* owner);

}  // namespace lormika::ui::qt
