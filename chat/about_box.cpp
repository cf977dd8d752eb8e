/*
 * Lays out the about box at fixed pixel positions and carries out its actions: loading the
 * picture, folding the history out or in, and closing. The constructor places one panel below the
 * other and binds the handlers. The window's outer height is the only record of the fold, and
 * setFoldHeight works out from it whether the lower panel is in sight. The close button and the
 * window system's close both end in Button2Click.
 */
#include "chat/about_box.h"

#include "base/cp1251_literal.h"
#include "base/failure.h"
#include "base/file_io.h"
#include "base/line_buffer.h"
#include "chat/main_window.h"
#include "chat/program_files.h"

namespace lormika::chat {

namespace {

ui::Font labelFont() {
  // A character height of 29 pixels on a 96 dpi screen is 21.75 points;
  // fonts are held in whole points.
  return {"Arial Black", 22, {.bold = true, .underline = true}};
}

}  // namespace

TForm3::TForm3(ui::Application& application, TForm1& main)
    : Form(application, "Form3", "О программе"_cp1251),
      Form1(main),
      TabControl1(*this, "TabControl1"),
      Inform(*this, "Inform", &TabControl1),
      Label1(*this, "Label1", &TabControl1, "ВЕРСИЯ: 2.4.5."_cp1251),
      Button1(*this, "Button1", &TabControl1, ui::Button::Kind::Push, "История"_cp1251),
      Button2(*this, "Button2", &TabControl1, ui::Button::Kind::Push, "Закрыть"_cp1251),
      TabControl2(*this, "TabControl2"),
      Memo1(*this, "Memo1", &TabControl2) {
  hasSystemMenu = false;
  hasMinimizeBox = false;
  closesOnEscape = true;
  setColor(ui::kSilver);
  setClientSize(377, 152);
  centre();

  TabControl1.setBounds({0, 0, 377, 153});
  Inform.setBounds({6, 7, 179, 141});
  Label1.setBounds({187, 9, 182, 82});
  Label1.centred = true;
  Label1.wordWrap = true;
  Label1.setFont(labelFont());
  Label1.setTextColor(ui::kWhite);
  Button1.setBounds({187, 96, 185, 25});
  Button1.setCursor(ui::Cursor::HandPoint);
  Button2.setBounds({187, 120, 185, 25});
  Button2.setCursor(ui::Cursor::HandPoint);
  // Starts at y 151, the bottom edge of the 152-pixel client area, so the history comes into view
  // only as the window grows taller.
  TabControl2.setBounds({1, 151, 376, 148});
  Memo1.setBounds({3, 4, 370, 140});
  Memo1.setColor(ui::kSilver);
  Memo1.setFont({"Courier New", 8, {}});
  TabControl1.setAccessibleName("Сведения о программе"_cp1251);
  Inform.setAccessibleName("Рисунок программы"_cp1251);
  Button1.setAccessibleDescription("Показать или скрыть историю версий"_cp1251);
  Button2.setAccessibleDescription("Закрыть окно, Esc"_cp1251);
  TabControl2.setAccessibleName("Панель истории"_cp1251);
  Memo1.setAccessibleName("История версий"_cp1251);
  // Keeps the height that setClientSize has just produced, but hides the history panel to match
  // it.
  setFoldHeight(bounds().height);

  onCreate = [this] { FormCreate(); };
  Button1.onClick = [this] { Button1Click(); };
  Button2.onClick = [this] { Button2Click(); };
  // Closed by the window system: give the main window back as "Закрыть" does.
  onSystemClose = [this] { Button2Click(); };
}

void TForm3::FormCreate() {
  const WorkingFolder& folder = application().platform().workingFolder();
  const std::filesystem::path picture = folder.resolve(files::kAboutPicture);
  std::error_code reason;
  const auto bytes = readWholeFile(picture, &reason);
  // Thrown before setPicture is reached, so Inform is not touched when the read fails; the reason
  // travels with the failure.
  if (!bytes) throw cannotOpenFile(folder.shownPath(picture), reason);
  Inform.setPicture(*bytes);
}

void TForm3::Button1Click() {
  LineBuffer history;
  history.loadPlain(application().platform().workingFolder(), files::kHistory);
  Memo1.setLines({history.lines().begin(), history.lines().end()});
  // One is added before the comparisons so that the first can't set off the second: 179 becomes
  // 180, then 327, which is not 328, and stays. From 327 it becomes 328, then 179. A height of 200
  // matches neither and ends at 201.
  int height = bounds().height + 1;
  if (height == kFoldedInHeight + 1) height = kFoldedOutHeight;
  if (height == kFoldedOutHeight + 1) height = kFoldedInHeight;
  setFoldHeight(height);
}

void TForm3::setFoldHeight(int height) {
  setHeight(height);
  TabControl2.setOutOfSight(height < kFoldedOutHeight);
}

void TForm3::Button2Click() { Form1.closeSecondary(*this); }

}  // namespace lormika::chat
