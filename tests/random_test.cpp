/*
 * Checks the range, the inclusive bounds and the repeatability of the seeded generator; fixed
 * seeds make each run draw the same numbers.
 */
#include "base/random.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace lormika {
namespace {

TEST(StdRandom, BelowCoversExactlyZeroToNMinusOne) {
  StdRandom random(7);
  for (int n : {1, 2, 3, 10}) {
    SCOPED_TRACE(n);
    std::set<int> seen;
    // With 200 draws per value a missed one is practically impossible; a size of n between 0 and n
    // - 1 then leaves no gap.
    for (int i = 0; i < 200 * n; ++i) seen.insert(random.below(n));
    EXPECT_EQ(seen.size(), static_cast<std::size_t>(n));
    EXPECT_EQ(*seen.begin(), 0);
    EXPECT_EQ(*seen.rbegin(), n - 1);
  }
  EXPECT_EQ(random.below(0), 0);
  EXPECT_EQ(random.below(-5), 0);
}

TEST(StdRandom, RangeIsInclusive) {
  StdRandom random(1);
  std::set<int> seen;
  for (int i = 0; i < 400; ++i) seen.insert(random.range(60, 62));
  EXPECT_EQ(seen, (std::set<int>{60, 61, 62}));
}

TEST(StdRandom, ReseedRepeatsTheDraws) {
  StdRandom random(5);
  std::vector<int> first(20);
  for (int& draw : first) draw = random.below(1000);
  random.reseed(5);
  std::vector<int> second(20);
  for (int& draw : second) draw = random.below(1000);
  EXPECT_EQ(first, second);
}

}  // namespace
}  // namespace lormika
