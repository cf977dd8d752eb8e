/*
 * Turns a test's user actions into calls on the controls; clicks, choices and typing run inside
 * the application's handleEvent, while pressKey calls the form's keyPress directly.
 */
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
  // The view is captured without copying its text, which must outlive the event.
  edit.application().handleEvent([&edit, utf8] { edit.userEdit(utf8); });
}

void type(ui::SpinEdit& spin, std::string_view utf8) {
  spin.application().handleEvent([&spin, utf8] { spin.userEdit(utf8); });
}

void pressKey(ui::Form& form, const ui::KeyPress& key) { form.keyPress(key); }

}  // namespace lormika::test
