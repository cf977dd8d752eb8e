#include "tests/support/drive.h"

#include "tests/support/text.h"
#include "ui/application.h"

namespace lormika::test {

void click(ui::Button& button) {
  button.application().handleEvent([&button] { button.click(); });
}

void click(ui::RadioButton& button) {
  button.application().handleEvent([&button] { button.setChecked(true); });
}

void choose(ui::MenuItem& item) {
  item.application().handleEvent([&item] { item.click(); });
}

void type(ui::Edit& edit, std::string_view utf8) {
  std::string text = cp(utf8);
  edit.application().handleEvent([&edit, &text] { edit.setText(text); });
}

void type(ui::SpinEdit& spin, std::string_view utf8) {
  std::string text = cp(utf8);
  spin.application().handleEvent([&spin, &text] { spin.setText(text); });
}

void pressKey(ui::Form& form, const ui::KeyPress& key) { form.keyPress(key); }

}  // namespace lormika::test
