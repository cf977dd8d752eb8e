/*
 * Keeps the state of the clickable controls and tells the peer when it changes. Setting an equal
 * value returns early, so it neither notifies nor runs a handler. A tick or mark is stored and the
 * peer told before onClick runs, so the handler reads the new state.
 */
#include "ui/button.h"

#include "ui/form.h"

namespace lormika::ui {

Button::Button(Form& owner, std::string name, Control* parent, Kind kind, std::string caption)
    : Control(owner, std::move(name), parent), kind_(kind), caption_(std::move(caption)) {}

void Button::setCaption(std::string caption) {
  if (caption == caption_) return;
  caption_ = std::move(caption);
  notify(Change::Caption);
}

CheckBox::CheckBox(Form& owner, std::string name, Control* parent, std::string caption)
    : Control(owner, std::move(name), parent), caption_(std::move(caption)) {}

void CheckBox::setChecked(bool checked) {
  if (checked == checked_) return;
  checked_ = checked;
  notify(Change::Checked);
  run(onClick);
}

RadioButton::RadioButton(Form& owner, std::string name, Control* parent, std::string caption)
    : Control(owner, std::move(name), parent), caption_(std::move(caption)) {}

// Runs no onClick, so the buttons that setChecked turns off stay silent.
void RadioButton::setCheckedMark(bool checked) {
  if (checked == checked_) return;
  checked_ = checked;
  notify(Change::Checked);
}

void RadioButton::setChecked(bool checked) {
  if (checked == checked_) return;
  if (checked) {
    for (Component* component : owner().components()) {
      auto* other = dynamic_cast<RadioButton*>(component);
      if (other != nullptr && other != this && other->parent() == parent()) other->setCheckedMark(false);
    }
  }
  // The siblings are already cleared here, so two marks do not stand at once.
  setCheckedMark(checked);
  if (checked) run(onClick);
}

}  // namespace lormika::ui
