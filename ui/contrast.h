#pragma once
// Whether text stands out from what it is drawn on, and the colour it is
// drawn in where the colour chosen for it would not. The measure is the
// contrast ratio of the two colours' relative luminances (1:1 for equal
// colours, 21:1 for black on white); text stands out from 3:1 on. The
// colours a user chose are kept as chosen; only the drawing takes the
// legible one, so a later background that suits them shows them again.

#include "ui/types.h"

namespace lormika::ui {

inline constexpr double kLeastTextContrast = 3.0;
// What a mended colour reaches: well clear of the least, so that text that
// needed mending reads easily.
inline constexpr double kMendedTextContrast = 4.5;

// From 1 to 21; the same either way round.
double contrastRatio(Color a, Color b);

// `wanted` when it stands out from `background`; otherwise the shade of
// `wanted` nearest to it that reaches kMendedTextContrast, mixed towards
// black on a light background and towards white on a dark one (black or
// white itself at most, which reach it on any background), so text keeps
// its hue where it can.
Color legibleOn(Color wanted, Color background);

}  // namespace lormika::ui
