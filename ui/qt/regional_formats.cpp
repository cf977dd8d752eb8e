/*
 * Formats dates and times by a given locale, dropping time-zone fields from the long time format.
 */
#include "ui/qt/regional_formats.h"

namespace lormika::ui::qt {

QString shortDateText(const QLocale& locale, const QDate& date) { return locale.toString(date, QLocale::ShortFormat); }

QString longTimeText(const QLocale& locale, const QTime& time) {
  return locale.toString(time, withoutTimeZone(locale.timeFormat(QLocale::LongFormat)));
}

QString withoutTimeZone(const QString& format) {
  QString result;
  bool quoted = false;
  for (const QChar c : format) {
    // A doubled quote flips the state twice and so leaves it unchanged.
    if (c == u'\'') quoted = !quoted;
    if (!quoted && c == u't') continue;
    result += c;
  }
  return result.simplified();
}

}  // namespace lormika::ui::qt
