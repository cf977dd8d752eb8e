/*
 * Holds the text of both field kinds and applies the typing rules. A user's text is converted to
 * Windows-1251 first, so one byte is one character in lengths and cursors, and then goes through
 * the same setText as a program's. SpinEdit keeps its number as text, which value() parses on
 * demand; step and focusLost apply the range, while setText and setValue do not.
 */
#include "ui/edit.h"

#include <algorithm>
#include <charconv>

#include "base/cp1251.h"

namespace lormika::ui {

void Edit::setText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  notify(Change::Text);
  run(onChange);
}

// With a limit of 10 and 14 characters written by the program the room is 14: the text cannot
// grow, but none of it is lost to the limit.
std::size_t Edit::typingRoom() const {
  if (maxLength_ <= 0) return std::string::npos;
  return std::max(static_cast<std::size_t>(maxLength_), text_.size());
}

std::optional<std::string> Edit::fitUserText(std::string_view utf8, std::size_t& cursor) const {
  std::optional<std::string> text = tryUtf8ToCp1251(utf8);
  if (!text) return std::nullopt;
  cursor = std::min(cursor, text->size());
  // With a limit of 5, typing XYZ into "abcd" after "ab" gives "abXYZcd" and cursor 5: the excess
  // is 2, the cursor moves to 3 and "abXcd" is left.
  const std::size_t excess = text->size() - std::min(text->size(), typingRoom());
  if (excess > cursor) return std::nullopt;
  cursor -= excess;
  text->erase(cursor, excess);
  return text;
}

UserEdit Edit::userEdit(std::string_view utf8) {
  if (readOnly_ || !enabled()) return UserEdit::Refused;
  std::optional<std::string> text = tryUtf8ToCp1251(utf8);
  if (!text) return UserEdit::Refused;
  const bool cut = text->size() > typingRoom();
  // Cut before setText, because the room depends on the old text's length.
  if (cut) text->resize(typingRoom());
  setText(std::move(*text));
  if (!cut) return UserEdit::Taken;
  userEditCut();
  return UserEdit::Cut;
}

void Edit::setReadOnly(bool readOnly) {
  if (readOnly == readOnly_) return;
  readOnly_ = readOnly;
  notify(Change::ReadOnly);
}

SpinEdit::SpinEdit(Form& owner, std::string name, Control* parent, int minValue, int maxValue)
    : Control(owner, std::move(name), parent), minValue_(minValue), maxValue_(maxValue) {}

void SpinEdit::setText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  notify(Change::Text);
  run(onChange);
}

std::optional<std::string> SpinEdit::fitUserText(std::string_view utf8) const {
  return tryUtf8ToCp1251(utf8);
}

UserEdit SpinEdit::userEdit(std::string_view utf8) {
  if (!enabled()) return UserEdit::Refused;
  std::optional<std::string> text = fitUserText(utf8);
  if (!text) return UserEdit::Refused;
  setText(std::move(*text));
  return UserEdit::Taken;
}

int SpinEdit::value() const {
  int value = 0;
  const char* begin = text_.data();
  const char* end = begin + text_.size();
  // from_chars reads a minus sign but not a plus.
  if (begin != end && *begin == '+') ++begin;
  auto [stop, error] = std::from_chars(begin, end, value);
  // "12a" stops short of the end and a number too large for int sets an error, so both read as 1.
  if (error != std::errc() || stop != end || begin == end) return 1;
  return value;
}

void SpinEdit::setValue(int value) { setText(std::to_string(value)); }

void SpinEdit::step(int steps) {
  if (!enabled()) return;
  // The wider type keeps the sum from overflowing before it is clamped.
  const long long stepped = static_cast<long long>(value()) + steps;
  setValue(static_cast<int>(std::clamp<long long>(stepped, minValue_, maxValue_)));
}

void SpinEdit::focusLost() {
  const int current = value();
  const int clamped = std::clamp(current, minValue_, maxValue_);
  // The text is compared as well, so "007" becomes "7" even when 7 is in range.
  if (clamped != current || std::to_string(current) != text_) setValue(clamped);
}

}  // namespace lormika::ui
