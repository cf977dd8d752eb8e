#pragma once
// An editable drop-down: a fixed list of items and a text the user may pick
// from the list or type.

#include <string>
#include <string_view>
#include <vector>

#include "ui/component.h"

namespace lormika::ui {

class ComboBox : public Control {
 public:
  ComboBox(Form& owner, std::string name, Control* parent, std::vector<std::string> items, std::string text);

  const std::vector<std::string>& items() const { return items_; }
  const std::string& text() const { return text_; }
  void setText(std::string text);
  // The user makes the text `utf8`: refused while the box is disabled or
  // when the text holds a character Windows-1251 lacks.
  UserEdit userEdit(std::string_view utf8);

 protected:
  bool paintsBackground() const override { return true; }

 private:
  std::vector<std::string> items_;
  std::string text_;
};

}  // namespace lormika::ui
