#pragma once
// Conversions between the model's values and Qt's: Windows-1251 text and
// QString, colours (0x00BBGGRR) and QColor, fonts (a family this machine
// lacks is drawn in a narrower substitute), rectangles and mouse pointer
// shapes.

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>
#include <Qt>
#include <optional>
#include <string>
#include <string_view>

#include "ui/types.h"

namespace lormika::ui::qt {

QString toQString(std::string_view cp1251);
// The Windows-1251 form of a text, or nothing when it holds a character the
// code page cannot hold.
std::optional<std::string> toModelText(const QString& text);

QColor toQColor(Color color);
Color toModelColor(const QColor& color);

QFont toQFont(const Font& font);
QRect toQRect(const Rect& rect);
Rect toModelRect(const QRect& rect);

// The shape that stands for a pointer the program asks for.
Qt::CursorShape toCursorShape(Cursor cursor);

}  // namespace lormika::ui::qt
