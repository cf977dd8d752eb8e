#include "ui/status_bar.h"

namespace lormika::ui {

StatusBar::StatusBar(Form& owner, std::string name, Control* parent, std::vector<Panel> panels)
    : Control(owner, std::move(name), parent), panels_(std::move(panels)) {}

void StatusBar::setPanelText(int index, std::string text) {
  std::string& current = panels_.at(static_cast<size_t>(index)).text;
  if (text == current) return;
  current = std::move(text);
  notify(Change::Text);
}

}  // namespace lormika::ui
