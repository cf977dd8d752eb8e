#pragma once
// TForm2, the editor dialog of the external phrase file: its path, its read
// mode and the reading interval.

#include "ui/form.h"

namespace lormika::chat {

class TForm1;

class TForm2 : public ui::Form {
 public:
  TForm2(ui::Application& application, TForm1& main);

  TForm1& Form1;
};

}  // namespace lormika::chat
