#include "ui/qt/conversions.h"

#include <QFontInfo>

#include "base/cp1251.h"

namespace lormika::ui::qt {

QString toQString(std::string_view cp1251) {
  const std::string utf8 = cp1251ToUtf8(cp1251);
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

std::optional<std::string> toModelText(const QString& text) {
  const QByteArray utf8 = text.toUtf8();
  return tryUtf8ToCp1251(std::string_view(utf8.constData(), static_cast<size_t>(utf8.size())));
}

QColor toQColor(Color color) { return QColor(redOf(color), greenOf(color), blueOf(color)); }

Color toModelColor(const QColor& color) { return rgb(color.red(), color.green(), color.blue()); }

QFont toQFont(const Font& font) {
  QFont result(toQString(font.name));
  result.setPointSize(font.size > 0 ? font.size : 8);
  result.setBold(font.style.bold);
  result.setItalic(font.style.italic);
  result.setUnderline(font.style.underline);
  result.setStrikeOut(font.style.strikeOut);
  // The program's fonts are those of Windows. Where this machine lacks one,
  // its substitute is set narrower, about as wide as the original, so that
  // captions still fit the controls laid out for it.
  const QFontInfo substitute(result);
  if (substitute.family() != result.family() && !substitute.fixedPitch())
    result.setStretch(QFont::SemiCondensed);
  return result;
}

QRect toQRect(const Rect& rect) { return QRect(rect.left, rect.top, rect.width, rect.height); }

Rect toModelRect(const QRect& rect) { return {rect.x(), rect.y(), rect.width(), rect.height()}; }

Qt::CursorShape toCursorShape(Cursor cursor) {
  switch (cursor) {
    case Cursor::Default:
      return Qt::ArrowCursor;
    case Cursor::Busy:
      return Qt::WaitCursor;
    case Cursor::NoDrop:
    case Cursor::NotAllowed:
      return Qt::ForbiddenCursor;
    case Cursor::Help:
      return Qt::WhatsThisCursor;
    case Cursor::HandPoint:
      return Qt::PointingHandCursor;
  }
  return Qt::ArrowCursor;
}

}  // namespace lormika::ui::qt
