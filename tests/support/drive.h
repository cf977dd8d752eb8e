#pragma once
// User actions as the Qt layer delivers them: each runs as one outside event
// through the application's dispatch, so a failure shows the error box.

#include <string_view>

#include "ui/button.h"
#include "ui/edit.h"
#include "ui/form.h"
#include "ui/menu_item.h"

namespace lormika::test {

void click(ui::Button& button);
// Checks the radio button, as a click on it does.
void click(ui::RadioButton& button);
void choose(ui::MenuItem& item);
// Replaces the text of the field as the user would (UTF-8 text), by the
// field's typing rules.
void type(ui::Edit& edit, std::string_view utf8);
void type(ui::SpinEdit& spin, std::string_view utf8);
// Presses a key in the window, through the form's key steps.
void pressKey(ui::Form& form, const ui::KeyPress& key);

}  // namespace lormika::test
