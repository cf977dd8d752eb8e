#pragma once
// TForm1, the one window of the configuration editor. `Config` holds the
// whole of Config.ini, loaded once when the window is created and never read
// again. Every change is written by key and the whole list saved at once: a
// click on a check box, and every use of one of the six buttons, confirmed or
// not. Only the check boxes show what the file holds; the choosers remember
// the user's last choice, never the file's values.
// A failed save keeps the change in `Config` for the next save that succeeds.

#include <string_view>

#include "config/config_list.h"
#include "ui/application.h"
#include "ui/button.h"
#include "ui/choosers.h"
#include "ui/combo_box.h"
#include "ui/form.h"
#include "ui/menu_item.h"
#include "ui/static_controls.h"

namespace lormika::config_editor {

class TForm1 : public ui::Form {
 public:
  explicit TForm1(ui::Application& application);

  ConfigList Config;

  ui::Panel Panel1;
  ui::CheckBox CheckBox1;
  ui::CheckBox CheckBox2;
  ui::GroupBox GroupBox1;
  ui::Button SB1;
  ui::Button SB2;
  ui::Button SB3;
  ui::GroupBox GroupBox2;
  ui::Button SB4;
  ui::ComboBox ComboBox1;
  ui::Button SB5;
  ui::ComboBox ComboBox2;
  ui::Button SB6;
  ui::ComboBox ComboBox3;
  ui::ComboBox ComboBox4;

  // Shared by SB1 to SB5.
  ui::ColorDialog CD;
  ui::FontDialog FD;

  ui::MenuItem N1;
  ui::MenuItem N2;

  // Loads Config.ini and sets the check boxes from rows 2 and 3. Unticking a
  // box runs its click handler, so a flag other than "Yes" is rewritten as
  // "No" here.
  void FormCreate();
  void CheckBox1Click();
  void CheckBox2Click();
  void SB1Click();
  void SB2Click();
  void SB3Click();
  void SB4Click();
  void SB5Click();
  void SB6Click();
  void N2Click();

 private:
  void connectHandlers();
  // Writes CD's colour under `key`, as a decimal number.
  void setChosenColour(std::string_view key);
  void save();
};

}  // namespace lormika::config_editor
