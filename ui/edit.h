#pragma once
// One-line text fields: the edit and the spin edit (a whole number in a
// range). Setting a text that differs from the current one runs the change
// handler inside the caller; setting the same text does nothing.
// What the user types arrives as Unicode text (UTF-8) through userEdit,
// which holds the rules of typing: a character that Windows-1251 lacks is
// refused, an edit field takes no more than its limit, and a field that is
// read-only or disabled takes nothing.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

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

  // The text a user's edit leaves: `utf8` is the whole text after the edit
  // and `cursor` counts the characters before the cursor, where what the
  // edit inserted ends. Nothing when the text holds a character Windows-1251
  // lacks. Past the limit (or past the current length, where the program
  // wrote more) what the edit inserted is cut back from the cursor, and the
  // cursor with it; nothing when more would go than stands before it.
  std::optional<std::string> fitUserText(std::string_view utf8, std::size_t& cursor) const;
  // The user makes the text `utf8`, the cursor at its end, as typing or a
  // paste over the whole text does. A read-only or disabled field refuses.
  // A cut edit runs onUserCut after the change handler.
  UserEdit userEdit(std::string_view utf8);
  // A user's edit that fitUserText cut has been taken: runs onUserCut.
  void userEditCut() { run(onUserCut); }

  bool readOnly() const { return readOnly_; }
  void setReadOnly(bool readOnly);

  // Asks that the keyboard focus go to this field.
  void setFocus() { notify(Change::Focus); }

  Handler onChange;
  // The user's edit went past the limit, and what went past was left out.
  Handler onUserCut;

 protected:
  bool paintsBackground() const override { return true; }

 private:
  // The most characters a user's edit may leave; npos without a limit.
  std::size_t typingRoom() const;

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

  // The text a user's edit leaves, `utf8` being the whole text after it:
  // nothing when it holds a character Windows-1251 lacks. Any text else
  // may stand while the user types; leaving the field puts it right.
  std::optional<std::string> fitUserText(std::string_view utf8) const;
  // The user makes the text `utf8`; a disabled field refuses.
  UserEdit userEdit(std::string_view utf8);

  // The user steps the value (the arrows, the Up and Down keys) by `steps`
  // from what the text reads as, kept within the range; a disabled field
  // does not step.
  void step(int steps);
  // Leaving the field brings its value back into range.
  void focusLost();

  Handler onChange;

 protected:
  bool paintsBackground() const override { return true; }

 private:
  std::string text_ = "0";
  int minValue_;
  int maxValue_;
};

}  // namespace lormika::ui
