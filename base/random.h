#pragma once
// The program's random draws, behind an interface so that a test can script
// them.

#include <cstdint>
#include <random>

namespace lormika {

class Random {
 public:
  virtual ~Random() = default;
  // A uniform whole number from 0 to n - 1; 0 when n is 0 or less.
  virtual int below(int n) = 0;
  virtual void reseed(std::uint64_t seed) = 0;
  // Uniform over lo..hi inclusive. REQUIRES: lo <= hi.
  int range(int lo, int hi) { return lo + below(hi - lo + 1); }
};

class StdRandom final : public Random {
 public:
  explicit StdRandom(std::uint64_t seed = 0) : engine_(seed) {}
  int below(int n) override;
  void reseed(std::uint64_t seed) override { engine_.seed(seed); }

 private:
  std::mt19937_64 engine_;
};

}  // namespace lormika
