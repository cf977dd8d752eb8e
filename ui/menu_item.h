#pragma once
// An item of a form's main menu: a top-level entry, a command inside one, or
// a separator line (caption "-"), which may still carry a shortcut key.

#include <string>
#include <vector>

#include "ui/component.h"
#include "ui/handler.h"

namespace lormika::ui {

class MenuItem : public Component {
 public:
  // `parent` is the item this one drops down from; nullptr for a top-level
  // entry of the form's menu bar.
  MenuItem(Form& owner, std::string name, MenuItem* parent, std::string caption,
           Shortcut shortcut = Shortcut::None);

  MenuItem* parent() const { return parent_; }
  const std::vector<MenuItem*>& items() const { return items_; }
  bool isSeparator() const { return caption_ == "-"; }

  const std::string& caption() const { return caption_; }
  void setCaption(std::string caption);
  bool checked() const { return checked_; }
  void setChecked(bool checked);
  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled);
  // Shown when the pointer rests on the item, disabled or not.
  const std::string& hint() const { return hint_; }
  void setHint(std::string hint);
  Shortcut shortcut() const { return shortcut_; }

  void click() { run(onClick); }
  Handler onClick;

 private:
  MenuItem* parent_;
  std::vector<MenuItem*> items_;
  std::string caption_;
  std::string hint_;
  Shortcut shortcut_;
  bool checked_ = false;
  bool enabled_ = true;
};

}  // namespace lormika::ui
