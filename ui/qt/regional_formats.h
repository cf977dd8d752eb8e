#pragma once
// The date and time texts of the user's regional settings: the short date
// format and the long time format, the latter without its time-zone part
// (the program's texts show the clock time only).

#include <QDateTime>
#include <QLocale>
#include <QString>

namespace lormika::ui::qt {

QString shortDateText(const QLocale& locale, const QDate& date);
QString longTimeText(const QLocale& locale, const QTime& time);

// A time format with its time-zone fields ("t" outside quotes) and the
// spaces around them removed: "HH:mm:ss t" gives "HH:mm:ss".
QString withoutTimeZone(const QString& format);

}  // namespace lormika::ui::qt
