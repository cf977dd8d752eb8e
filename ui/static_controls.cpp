/*
 * Stores what the display-only controls show, each setter taking its value by move and then
 * notifying the peer. A caption or list of lines equal to the present one is dropped without a
 * notice.
 */
#include "ui/static_controls.h"

namespace lormika::ui {

GroupBox::GroupBox(Form& owner, std::string name, Control* parent, std::string caption)
    : Control(owner, std::move(name), parent), caption_(std::move(caption)) {}

Label::Label(Form& owner, std::string name, Control* parent, std::string caption)
    : Control(owner, std::move(name), parent), caption_(std::move(caption)) {}

void Label::setCaption(std::string caption) {
  if (caption == caption_) return;
  caption_ = std::move(caption);
  notify(Change::Caption);
}

// Pictures are not compared: setting the same bytes again still notifies.
void Image::setPicture(std::string bytes) {
  picture_ = std::move(bytes);
  notify(Change::Picture);
}

void Memo::setLines(std::vector<std::string> lines) {
  if (lines == lines_) return;
  lines_ = std::move(lines);
  notify(Change::Text);
}

}  // namespace lormika::ui
