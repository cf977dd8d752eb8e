#pragma once
// The font chooser: a family, one of the four styles (regular, bold, italic,
// bold italic) and a size, typed (any whole size the limits allow) or picked
// from a list. It offers no colour, underline or strike-out; those of the
// initial font are kept.

#include <QWidget>
#include <optional>
#include <vector>

#include "ui/choosers.h"
#include "ui/types.h"

namespace lormika::ui::qt {

// The sizes the list offers: every size from minSize to maxSize, or the
// common sizes from 6 to 72 within the limits where a limit is 0 (any).
std::vector<int> offeredSizes(const FontLimits& limits);

// Opens the chooser modally; the choice, or nothing when cancelled.
std::optional<Font> chooseFontModal(QWidget* parent, const Font& initial, const FontLimits& limits);

}  // namespace lormika::ui::qt
