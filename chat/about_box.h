#pragma once
// TForm3, the about box: a picture, the version label, "История", which
// folds the history text of ReadMe.Txt out below and in again, and
// "Закрыть". It is created hidden and only shown and hidden afterwards; the
// main window opens it (TForm1::N12Click) and it gives the main window back
// when it closes, however it is closed.

#include "ui/button.h"
#include "ui/form.h"
#include "ui/static_controls.h"

namespace lormika::chat {

class TForm1;

class TForm3 : public ui::Form {
 public:
  TForm3(ui::Application& application, TForm1& main);

  // Outer heights, frame included: only the upper panel, or the history too.
  static constexpr int kFoldedInHeight = 179;
  static constexpr int kFoldedOutHeight = 327;

  TForm1& Form1;

  ui::Panel TabControl1;
  ui::Image Inform;
  ui::Label Label1;
  ui::Button Button1;
  ui::Button Button2;
  ui::Panel TabControl2;
  ui::Memo Memo1;

  // Loads the picture. A picture that cannot be read is reported and the
  // picture area stays empty.
  void FormCreate();
  // "История": reloads ReadMe.Txt, then folds out from 179 or in from 327;
  // any other height grows by one pixel.
  void Button1Click();
  // "Закрыть".
  void Button2Click();

  // Gives the window this outer height. The history below the upper panel
  // is kept out of sight, from the eye and from a screen reader alike,
  // until the window is folded out far enough to show it whole.
  void setFoldHeight(int height);
};

}  // namespace lormika::chat
