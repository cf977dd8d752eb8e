/*
 * Stores the text in Windows-1251, whether the program or the user sets it, and notifies the peer
 * only when it differs.
 */
#include "ui/combo_box.h"

#include <optional>

#include "base/cp1251.h"

namespace lormika::ui {

ComboBox::ComboBox(Form& owner, std::string name, Control* parent, std::vector<std::string> items,
                   std::string text)
    : Control(owner, std::move(name), parent), items_(std::move(items)), text_(std::move(text)) {}

void ComboBox::setText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  notify(Change::Text);
}

// A text that is not among the items is taken too; a refusal leaves the old text standing.
UserEdit ComboBox::userEdit(std::string_view utf8) {
  if (!enabled()) return UserEdit::Refused;
  std::optional<std::string> text = tryUtf8ToCp1251(utf8);
  if (!text) return UserEdit::Refused;
  setText(std::move(*text));
  return UserEdit::Taken;
}

}  // namespace lormika::ui
