#pragma once
// The Windows virtual-key code of a Qt key press, as the program's message
// hook expects it: letters and digits by their key (a Russian letter by the
// key it shares with a Latin one), the editing, arrow and function keys by
// their codes. Keys without a code give 0.

#include <QKeyEvent>

#include "ui/keys.h"

namespace lormika::ui::qt {

int virtualKeyOf(const QKeyEvent& event);
int virtualKeyOf(int qtKey);
// The press with its virtual key and the modifiers held.
KeyPress keyPressOf(const QKeyEvent& event);

}  // namespace lormika::ui::qt
