/*
 * Compares colours by luminance and, where a wanted text colour falls short, moves it step by step
 * towards black or white until it reads well.
 */
#include "ui/contrast.h"

#include <algorithm>
#include <cmath>

namespace lormika::ui {

namespace {

// A channel of 0 to 255 as the screen's linear light (the sRGB curve).
double linear(int channel) {
  const double value = channel / 255.0;
  return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

double luminance(Color color) {
  return 0.2126 * linear(redOf(color)) + 0.7152 * linear(greenOf(color)) + 0.0722 * linear(blueOf(color));
}

}  // namespace

// The added 0.05 keeps the divisor above zero: white on black gives 1.05 / 0.05 = 21.
double contrastRatio(Color a, Color b) {
  const double first = luminance(a) + 0.05;
  const double second = luminance(b) + 0.05;
  return std::max(first, second) / std::min(first, second);
}

Color legibleOn(Color wanted, Color background) {
  if (contrastRatio(wanted, background) >= kLeastTextContrast) return wanted;
  const Color extreme =
      contrastRatio(kBlack, background) >= contrastRatio(kWhite, background) ? kBlack : kWhite;
  constexpr int kSteps = 32;
  // Starts at the smallest shift to stay close to the wanted colour. Integer division truncates:
  // from 0 to 255, step 8 gives 63. Step 32 would be the extreme itself, which is returned after
  // the loop.
  for (int step = 1; step < kSteps; ++step) {
    const auto mix = [&](int from, int to) { return from + (to - from) * step / kSteps; };
    const Color shade = rgb(mix(redOf(wanted), redOf(extreme)), mix(greenOf(wanted), greenOf(extreme)),
                            mix(blueOf(wanted), blueOf(extreme)));
    if (contrastRatio(shade, background) >= kMendedTextContrast) return shade;
  }
  return extreme;
}

}  // namespace lormika::ui
