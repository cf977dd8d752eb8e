#include "ui/qt/qt_program.h"

#include <langinfo.h>

#include <QLibraryInfo>
#include <clocale>
#include <string_view>

namespace lormika::ui::qt {

QtProgram::QtProgram(int& argc, char** argv) : application_(argc, argv) {
  // Qt takes the system's 8-bit texts as UTF-8 whatever the locale says;
  // the C library must too, since the X library writes the windows' legacy
  // title property through it: under LANG=C that title came out garbled.
  if (std::string_view(nl_langinfo(CODESET)) != "UTF-8") std::setlocale(LC_CTYPE, "C.UTF-8");
  if (qtTexts_.load(QStringLiteral("qtbase_ru"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QApplication::installTranslator(&qtTexts_);
}

}  // namespace lormika::ui::qt
