// Qt's own texts are Russian in the window programs whatever the locale
// says. The test makes its own application each time, as a program does.

#include "ui/qt/qt_program.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <cstdlib>

namespace lormika::ui::qt {
namespace {

TEST(QtProgram, QtOwnDialogTextsAreRussianUnderAnyLocale) {
  for (const char* locale : {"C", "en_US.UTF-8", "de_DE.UTF-8", "ru_RU.UTF-8"}) {
    setenv("LANG", locale, 1);
    setenv("LC_ALL", locale, 1);
    int argc = 1;
    char name[] = "qt_program_test";
    char* argv[] = {name, nullptr};
    const QtProgram program(argc, argv);
    EXPECT_EQ(QCoreApplication::translate("QColorDialog", "&Basic colors").toStdString(), "&Основные цвета")
        << locale;
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel").toStdString(), "Отмена") << locale;
  }
}

}  // namespace
}  // namespace lormika::ui::qt
