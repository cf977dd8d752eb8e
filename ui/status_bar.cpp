/*
 * Holds the panels' texts and works out their drawn widths, lending the last panel's spare room to
 * earlier panels from the left.
 */
#include "ui/status_bar.h"

#include <algorithm>

namespace lormika::ui {

StatusBar::StatusBar(Form& owner, std::string name, Control* parent, std::vector<Panel> panels)
    : Control(owner, std::move(name), parent), panels_(std::move(panels)) {}

void StatusBar::setPanelText(int index, std::string text) {
  std::string& current = panels_.at(static_cast<size_t>(index)).text;
  if (text == current) return;
  current = std::move(text);
  notify(Change::Text);
}

std::vector<int> StatusBar::shownWidths(const std::vector<int>& needed) const {
  std::vector<int> widths;
  for (const Panel& panel : panels_) widths.push_back(panel.width);
  if (widths.empty()) return widths;
  int& last = widths.back();
  int before = 0;
  for (size_t i = 0; i + 1 < widths.size(); ++i) before += widths[i];
  last = std::max(last, bounds().width - before);
  // Widths 50, 50, 0 in a bar of 200 make the last panel 100. If the texts need 80, 60, 40, the
  // room is 60: the first takes 30, the second 10, giving 80, 60, 60. With no room to spare, the
  // earlier widths stay.
  int room = last - needed.back();
  for (size_t i = 0; i + 1 < widths.size() && room > 0; ++i) {
    const int grow = std::min(needed[i] - widths[i], room);
    if (grow <= 0) continue;
    widths[i] += grow;
    last -= grow;
    room -= grow;
  }
  return widths;
}

}  // namespace lormika::ui
