#pragma once
// The dialogue display: a read-only rich text box in which every line of
// the model is one centred paragraph in its own colour and font. It follows
// the model line by line (append, remove, clear) instead of rebuilding, and
// stays scrolled to the end after an append unless the user scrolled away.
// A change of the current attributes is applied at once to the text the
// user has selected. Text is drawn in a colour that stands out from the
// display's background (ui/contrast.h); each run keeps the colour it was
// given, so a new background draws every line afresh from that.

#include <QTextEdit>

#include "ui/qt/control_peer.h"
#include "ui/rich_display.h"

namespace lormika::ui::qt {

class RichDisplayPeer : public ControlPeer {
 public:
  RichDisplayPeer(RichDisplay& display, QWidget* parent);
  void changed(Change what) override;

 private:
  void appendLine(const StyledLine& line);
  void removeLine(int index);
  void applySelectionAttributes();
  void redrawTextColors();
  // The reader's move; where it leaves the view decides whether the view
  // follows the end again.
  void scroll(RichDisplay::Scroll step);
  void scrollToEnd();

  RichDisplay& display_;
  QTextEdit* box_;
  // Lines the document holds; it always holds at least one empty paragraph.
  int shown_ = 0;
  bool followEnd_ = true;
};

}  // namespace lormika::ui::qt
