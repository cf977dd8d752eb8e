#include "ui/qt/qt_program.h"

#include <QLibraryInfo>

namespace lormika::ui::qt {

QtProgram::QtProgram(int& argc, char** argv) : application_(argc, argv) {
  if (qtTexts_.load(QStringLiteral("qtbase_ru"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QApplication::installTranslator(&qtTexts_);
}

}  // namespace lormika::ui::qt
