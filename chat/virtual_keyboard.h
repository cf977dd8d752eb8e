#pragma once
// TForm4, the on-screen Russian keyboard. Every key appends to the end of
// the main window's input line through the line's own text setter, so a key
// that changes the text runs the main window's change handling (key click,
// word lookup) once. It is created hidden and only shown and hidden
// afterwards; the main window opens it (TForm1::N22Click) and it gives the
// main window back when it closes, however it is closed.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ui/button.h"
#include "ui/form.h"
#include "ui/menu_item.h"
#include "ui/static_controls.h"
#include "ui/timer.h"

namespace lormika::chat {

class TForm1;

class TForm4 : public ui::Form {
 public:
  TForm4(ui::Application& application, TForm1& main);

  TForm1& Form1;

  ui::GroupBox GroupBox1;  // "Знаки:"
  ui::GroupBox GroupBox2;  // "Буквы:"

 private:
  // Made before the keys below: Tab visits the controls in the order they
  // are made, so it goes through the character keys row by row first.
  std::vector<std::unique_ptr<ui::Button>> characterKeys_;

 public:
  ui::Button SB62;  // Backspace
  ui::Button SB66;  // "[Enter]"
  ui::Button SB23;  // space
  ui::Button SB63;  // Caps Lock
  ui::MenuItem N1;
  ui::MenuItem N2;
  ui::MenuItem N3;
  ui::Timer T1;

  // 0: the letter keys type small letters, 1: capitals. Kept while the
  // window is hidden; independent of the physical Caps Lock key.
  int CapsState = 0;

  // The 27 sign keys and the 33 letter keys, in screen order.
  const std::vector<std::unique_ptr<ui::Button>>& characterKeys() const { return characterKeys_; }
  // REQUIRES: `name` is the name of a character key ("SB4", "Sd8", "SB29").
  ui::Button& key(std::string_view name) const;

  void FormCreate();
  void SB23Click();
  void SB62Click();
  void SB63Click();
  void SB66Click();
  void N2Click();
  void N3Click();
  void T1Timer();

 private:
  // The sign keys in GroupBox1 and the letter keys in GroupBox2, placed and
  // named, in screen order.
  std::vector<std::unique_ptr<ui::Button>> makeCharacterKeys();
  void append(char c);
};

}  // namespace lormika::chat
