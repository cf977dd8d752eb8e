#include "ui/combo_box.h"

namespace lormika::ui {

ComboBox::ComboBox(Form& owner, std::string name, Control* parent, std::vector<std::string> items, std::string text)
    : Control(owner, std::move(name), parent), items_(std::move(items)), text_(std::move(text)) {}

void ComboBox::setText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  notify(Change::Text);
}

}  // namespace lormika::ui
