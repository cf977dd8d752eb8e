#pragma once
// The chat program's four windows, created in order: the main window, the
// editor dialog, the about box and the on-screen keyboard. Only the main
// window is shown.

#include <string>

#include "ui/application.h"

namespace lormika::chat {

class TForm1;
class TForm2;
class TForm3;
class TForm4;

struct ChatProgram {
  TForm1& Form1;
  TForm2& Form2;
  TForm3& Form3;
  TForm4& Form4;
};

// The application's title, the caption of its error boxes.
std::string applicationTitle();

// Creates the four windows in `application`. A sound file that cannot be
// opened throws: the program cannot start.
ChatProgram createChatProgram(ui::Application& application);

}  // namespace lormika::chat
