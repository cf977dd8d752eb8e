#include "chat/virtual_keyboard.h"

#include "base/cp1251.h"

namespace lormika::chat {

TForm4::TForm4(ui::Application& application, TForm1& main)
    : Form(application, "Form4", utf8ToCp1251("Виртуальная клавиатура")), Form1(main) {
  hasSystemMenu = false;
  hasMinimizeBox = false;
  setClientSize(353, 145);
  centre();
}

}  // namespace lormika::chat
