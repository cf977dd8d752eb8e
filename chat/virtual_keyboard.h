#pragma once
// TForm4, the on-screen Russian keyboard that types into the main window's
// input line.

#include "ui/form.h"

namespace lormika::chat {

class TForm1;

class TForm4 : public ui::Form {
 public:
  TForm4(ui::Application& application, TForm1& main);

  TForm1& Form1;
};

}  // namespace lormika::chat
