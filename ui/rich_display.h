#pragma once
// The dialogue display: an ordered list of lines, each with the colour and
// font it was appended with. The display keeps current text attributes that
// the next appended line takes; the Qt layer also applies them at once to
// text the user has selected.

#include <optional>
#include <string>
#include <vector>

#include "ui/component.h"

namespace lormika::ui {

struct StyledLine {
  std::string text;
  Color color = kBlack;
  Font font;
};

class RichDisplay : public Control {
 public:
  using Control::Control;

  // How the reader moves through the lines: a page either way, or to the
  // first or the last line.
  enum class Scroll { PageUp, PageDown, Top, Bottom };

  int count() const { return static_cast<int>(lines_.size()); }
  // The text of line `index`; empty for an index outside the lines.
  const std::string& line(int index) const;
  const std::vector<StyledLine>& lines() const { return lines_; }
  // The colour line `index` is drawn in: its own, or black or white where
  // that would not stand out from the display's background
  // (ui/contrast.h), also for lines shown before the background changed.
  Color shownColor(int index) const;

  void append(std::string text);
  // Removes line `index`; nothing happens for an index outside the lines.
  void remove(int index);
  void clear();
  // The index of the line removed last, for the peer.
  int removedIndex() const { return removedIndex_; }
  // Moves the view; the lines stay as they are.
  void scroll(Scroll step);
  // The move made last, for the peer; nothing before the first.
  std::optional<Scroll> lastScroll() const { return lastScroll_; }

  Color currentColor() const { return current_.color; }
  const Font& currentFont() const { return current_.font; }
  void setCurrentColor(Color color);
  void setCurrentFont(const Font& font);

 protected:
  bool paintsBackground() const override { return true; }

 private:
  std::vector<StyledLine> lines_;
  StyledLine current_;
  int removedIndex_ = -1;
  std::optional<Scroll> lastScroll_;
};

}  // namespace lormika::ui
