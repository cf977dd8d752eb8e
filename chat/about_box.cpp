#include "chat/about_box.h"

#include "base/cp1251.h"

namespace lormika::chat {

TForm3::TForm3(ui::Application& application, TForm1& main)
    : Form(application, "Form3", utf8ToCp1251("О программе")), Form1(main) {
  hasSystemMenu = false;
  hasMinimizeBox = false;
  setClientSize(377, 152);
  centre();
}

}  // namespace lormika::chat
