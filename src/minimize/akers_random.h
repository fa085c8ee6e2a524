// The uniform generator behind the random tie rule of Akers' method.
#pragma once

#include <cstdint>

namespace zel {

// splitmix64: small, fast and the same on every machine, so a seeded run repeats exactly.
class AkersRandom {
 public:
  explicit AkersRandom(std::uint64_t seed) : state_(seed) {}

  // A seed taken from the clock, different on every run.
  static std::uint64_t ClockSeed();

  // Uniform in [0, 1), with 53 random bits.
  double Uniform() { return static_cast<double>(Next() >> 11) * 0x1.0p-53; }

 private:
  std::uint64_t Next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }

  std::uint64_t state_;
};

}  // namespace zel
