#pragma once
// The start of every window program, before any widget is made: the Qt
// application, with Qt's own texts (the colour chooser, the buttons of the
// error box) in Russian whatever the user's locale says, since the whole
// interface is Russian. Without Qt's Russian translation installed those
// texts stay English. The C library's character type is UTF-8 like Qt's.

#include <QApplication>
#include <QTranslator>

namespace lormika::ui::qt {

class QtProgram {
 public:
  QtProgram(int& argc, char** argv);

 private:
  QApplication application_;
  QTranslator qtTexts_;
};

}  // namespace lormika::ui::qt
