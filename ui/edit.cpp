#include "ui/edit.h"

#include <algorithm>
#include <charconv>

namespace lormika::ui {

void Edit::setText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  notify(Change::Text);
  run(onChange);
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

int SpinEdit::value() const {
  int value = 0;
  const char* begin = text_.data();
  const char* end = begin + text_.size();
  if (begin != end && *begin == '+') ++begin;
  auto [stop, error] = std::from_chars(begin, end, value);
  if (error != std::errc() || stop != end || begin == end) return 1;
  return value;
}

void SpinEdit::setValue(int value) { setText(std::to_string(value)); }

void SpinEdit::focusLost() {
  const int current = value();
  const int clamped = std::clamp(current, minValue_, maxValue_);
  if (clamped != current || std::to_string(current) != text_) setValue(clamped);
}

}  // namespace lormika::ui
