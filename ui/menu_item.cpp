/*
 * Links each item into its parent's list or the form's menu bar when it is built, and afterwards
 * tells the peer of changes once the new value is stored.
 */
#include "ui/menu_item.h"

#include "ui/form.h"

namespace lormika::ui {

MenuItem::MenuItem(Form& owner, std::string name, MenuItem* parent, std::string caption, Shortcut shortcut)
    : Component(owner, std::move(name)), parent_(parent), caption_(std::move(caption)), shortcut_(shortcut) {
  // Construction order is therefore menu order. The lists hold plain pointers, so an item must
  // stay at its address while they are in use.
  if (parent_ != nullptr)
    parent_->items_.push_back(this);
  else
    owner.registerMenuEntry(*this);
}

void MenuItem::setCaption(std::string caption) {
  if (caption == caption_) return;
  caption_ = std::move(caption);
  notify(Change::Caption);
}

void MenuItem::setChecked(bool checked) {
  if (checked == checked_) return;
  checked_ = checked;
  notify(Change::Checked);
}

void MenuItem::setHint(std::string hint) {
  if (hint == hint_) return;
  hint_ = std::move(hint);
  notify(Change::Hint);
}

void MenuItem::setEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  notify(Change::Enabled);
}

}  // namespace lormika::ui
