#pragma once
// An assertion that text of one colour stands out from a background, with
// the ratio in the failure message.

#include <gtest/gtest.h>

#include "ui/contrast.h"

namespace lormika::test {

inline ::testing::AssertionResult standsOut(ui::Color text, ui::Color background) {
  const double ratio = ui::contrastRatio(text, background);
  if (ratio >= ui::kLeastTextContrast) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "contrast " << ratio << ":1 of colour " << text << " on " << background;
}

}  // namespace lormika::test
