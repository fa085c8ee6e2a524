// Clock seeding of the tie-breaking generator.
#include "minimize/akers_random.h"

#include <chrono>

namespace zel {

std::uint64_t AkersRandom::ClockSeed() {
  const auto wall = std::chrono::system_clock::now().time_since_epoch().count();
  const auto steady = std::chrono::steady_clock::now().time_since_epoch().count();
  return static_cast<std::uint64_t>(wall) ^ (static_cast<std::uint64_t>(steady) << 17);
}

}  // namespace zel
