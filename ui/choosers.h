#pragma once
// Modal colour and font choosers with a remembered value: opening starts from
// it, confirming replaces it, cancelling leaves it.

#include <string>

#include "ui/component.h"

namespace lormika::ui {

class ColorDialog : public Component {
 public:
  using Component::Component;

  Color color = kBlack;

  // Opens the chooser; true when the user confirmed.
  bool execute();
};

// What a font chooser offers: family, the four styles (no underline or
// strike-out, no colour) and sizes from minSize to maxSize (0: any).
struct FontLimits {
  int minSize = 0;
  int maxSize = 0;
  friend bool operator==(const FontLimits&, const FontLimits&) = default;
};

class FontDialog : public Component {
 public:
  using Component::Component;

  Font font;
  FontLimits limits;

  bool execute();
};

}  // namespace lormika::ui
