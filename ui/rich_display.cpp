/*
 * Keeps the lines of a text display and tells the peer of each change through notify(). A notice
 * carries only the kind of change, so the scroll step or the removed index is stored in a field
 * before notify() runs, for the peer to read back.
 */
#include "ui/rich_display.h"

#include "ui/contrast.h"

namespace lormika::ui {

namespace {
// line() returns a reference, so an index outside the lines needs a string that outlives the call.
const std::string kNoLine;
}

const std::string& RichDisplay::line(int index) const {
  if (index < 0 || index >= count()) return kNoLine;
  return lines_[static_cast<size_t>(index)].text;
}

Color RichDisplay::shownColor(int index) const {
  // Unlike line(), at() throws std::out_of_range for an index outside the lines.
  return legibleOn(lines_.at(static_cast<size_t>(index)).color, color());
}

void RichDisplay::scroll(Scroll step) {
  lastScroll_ = step;
  notify(Change::Scrolled);
}

void RichDisplay::append(std::string text) {
  lines_.push_back({std::move(text), current_.color, current_.font});
  notify(Change::LineAppended);
}

void RichDisplay::remove(int index) {
  if (index < 0 || index >= count()) return;
  lines_.erase(lines_.begin() + index);
  removedIndex_ = index;
  notify(Change::LineRemoved);
}

void RichDisplay::clear() {
  if (lines_.empty()) return;
  lines_.clear();
  notify(Change::LinesCleared);
}

void RichDisplay::setCurrentColor(Color color) {
  if (color == current_.color) return;
  current_.color = color;
  notify(Change::CurrentAttributes);
}

void RichDisplay::setCurrentFont(const Font& font) {
  if (font == current_.font) return;
  current_.font = font;
  notify(Change::CurrentAttributes);
}

}  // namespace lormika::ui
