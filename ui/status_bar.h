#pragma once
// A status bar of panels, indexed from 0.

#include <string>
#include <vector>

#include "ui/component.h"

namespace lormika::ui {

class StatusBar : public Control {
 public:
  struct Panel {
    std::string text;
    int width = 0;
    // What the panel shows, for assistive technology, which reads its text
    // as its name.
    std::string description;
  };

  StatusBar(Form& owner, std::string name, Control* parent, std::vector<Panel> panels);

  int panelCount() const { return static_cast<int>(panels_.size()); }
  const std::vector<Panel>& panels() const { return panels_; }
  // REQUIRES: 0 <= index < panelCount().
  const std::string& panelText(int index) const { return panels_.at(static_cast<size_t>(index)).text; }
  void setPanelText(int index, std::string text);

  // The widths the panels are drawn with, given the width each panel's text
  // needs. The last panel runs to the bar's right edge; an earlier panel too
  // narrow for its text widens into the room the last panel's text leaves.
  // REQUIRES: needed.size() == panelCount().
  std::vector<int> shownWidths(const std::vector<int>& needed) const;

 protected:
  bool paintsBackground() const override { return true; }

 private:
  std::vector<Panel> panels_;
};

}  // namespace lormika::ui
