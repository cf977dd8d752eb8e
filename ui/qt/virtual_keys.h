#pragma once
// The Windows virtual-key code of a Qt key press, as the program's message
// hook expects it: letters and digits by their key (a Russian letter by the
// key it shares with a Latin one), the editing, arrow and function keys by
// their codes. Keys without a code give 0.

#include <QKeyEvent>

namespace lormika::ui::qt {

int virtualKeyOf(const QKeyEvent& event);
int virtualKeyOf(int qtKey);

}  // namespace lormika::ui::qt
