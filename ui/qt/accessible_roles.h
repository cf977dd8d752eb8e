#pragma once
// The role assistive technology is told a widget plays, where Qt's guess
// from the widget's class is wrong: Qt offers a plain top-level widget as a
// filler and a frame as a frame, so a screen reader could not tell the main
// window from a dialog, or a window from the panels inside it.

#include <QAccessible>
#include <QWidget>

namespace lormika::ui::qt {

// REQUIRES: assistive technology has not asked for the widget yet (set it
// where the widget is made).
void setAccessibleRole(QWidget& widget, QAccessible::Role role);

}  // namespace lormika::ui::qt
