#pragma once
// One-line text fields: the edit and the spin edit (a whole number in a
// range). Setting a text that differs from the current one runs the change
// handler inside the caller; setting the same text does nothing.

#include <string>

#include "ui/component.h"
#include "ui/handler.h"

namespace lormika::ui {

class Edit : public Control {
 public:
  using Control::Control;

  const std::string& text() const { return text_; }
  void setText(std::string text);
  bool empty() const { return text_.empty(); }

  // The most characters the user may type; programs may write more.
  int maxLength() const { return maxLength_; }
  void setMaxLength(int length) { maxLength_ = length; }

  bool readOnly() const { return readOnly_; }
  void setReadOnly(bool readOnly);

  // Asks that the keyboard focus go to this field.
  void setFocus() { notify(Change::Focus); }

  Handler onChange;

 private:
  std::string text_;
  int maxLength_ = 0;
  bool readOnly_ = false;
};

class SpinEdit : public Control {
 public:
  SpinEdit(Form& owner, std::string name, Control* parent, int minValue, int maxValue);

  const std::string& text() const { return text_; }
  void setText(std::string text);
  // The text as a whole number; a text that is not one reads as 1.
  int value() const;
  void setValue(int value);
  int minValue() const { return minValue_; }
  int maxValue() const { return maxValue_; }

  // Leaving the field brings its value back into range.
  void focusLost();

  Handler onChange;

 private:
  std::string text_ = "0";
  int minValue_;
  int maxValue_;
};

}  // namespace lormika::ui
