#pragma once
// Clickable controls. `click()` runs the click handler directly, whether or
// not the control is enabled: the platform only offers clicks on enabled
// controls, while a handler may click a button on purpose.

#include <string>

#include "ui/component.h"
#include "ui/handler.h"

namespace lormika::ui {

class Button : public Control {
 public:
  enum class Kind { Push, Flat };

  Button(Form& owner, std::string name, Control* parent, Kind kind, std::string caption);

  Kind kind() const { return kind_; }
  const std::string& caption() const { return caption_; }
  void setCaption(std::string caption);

  // The form's default button is clicked by Enter anywhere in the form.
  bool isDefault() const { return isDefault_; }
  void setDefault(bool isDefault) { isDefault_ = isDefault; }

  void click() { run(onClick); }
  Handler onClick;

 protected:
  // A push button paints its face; a flat one shows what it lies on.
  bool paintsBackground() const override { return kind_ == Kind::Push; }
  const std::string* shownCaption() const override { return &caption_; }

 private:
  Kind kind_;
  std::string caption_;
  bool isDefault_ = false;
};

// A check box: changing the tick, by the user or by the program, runs the
// click handler.
class CheckBox : public Control {
 public:
  CheckBox(Form& owner, std::string name, Control* parent, std::string caption);

  const std::string& caption() const { return caption_; }
  bool checked() const { return checked_; }
  void setChecked(bool checked);

  Handler onClick;

 protected:
  const std::string* shownCaption() const override { return &caption_; }

 private:
  std::string caption_;
  bool checked_ = false;
};

// A radio button; checking one unchecks the other radio buttons of its
// parent. Checking it runs its click handler.
class RadioButton : public Control {
 public:
  RadioButton(Form& owner, std::string name, Control* parent, std::string caption);

  const std::string& caption() const { return caption_; }
  bool checked() const { return checked_; }
  void setChecked(bool checked);

  Handler onClick;

 protected:
  const std::string* shownCaption() const override { return &caption_; }

 private:
  void setCheckedMark(bool checked);

  std::string caption_;
  bool checked_ = false;
};

}  // namespace lormika::ui
