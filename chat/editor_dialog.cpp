#include "chat/editor_dialog.h"

#include "base/cp1251.h"

namespace lormika::chat {

TForm2::TForm2(ui::Application& application, TForm1& main)
    : Form(application, "Form2", utf8ToCp1251("Редактор")), Form1(main) {
  hasSystemMenu = false;
  hasMinimizeBox = false;
  setClientSize(305, 185);
  centre();
}

}  // namespace lormika::chat
