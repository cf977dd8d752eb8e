#pragma once
// TForm3, the about box: a picture, the version label and the history text.

#include "ui/form.h"

namespace lormika::chat {

class TForm1;

class TForm3 : public ui::Form {
 public:
  TForm3(ui::Application& application, TForm1& main);

  TForm1& Form1;
};

}  // namespace lormika::chat
