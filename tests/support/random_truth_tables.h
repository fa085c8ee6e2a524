// Seeded random truth tables for tests and benchmarks: the same seed gives the same table on
// every machine (own generator and mapping, no library distributions).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace zel::testing {

// Output codes of a finished truth table: 0, 1, don't care, contradictory, logical.
inline constexpr std::uint8_t kRandomOutput0 = 1;
inline constexpr std::uint8_t kRandomOutput1 = 2;
inline constexpr std::uint8_t kRandomOutputDontCare = 4;
inline constexpr std::uint8_t kRandomOutputContradictory = 8;
inline constexpr std::uint8_t kRandomOutputLogical = 16;

// splitmix64: tiny, fast, and fully specified, so tables are reproducible.
class SeededRandom {
 public:
  explicit SeededRandom(std::uint64_t seed) : state_(seed) {}
  std::uint64_t Next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  // Uniform in [0, bound) (bound > 0); the tiny modulo bias does not matter here.
  std::uint32_t Below(std::uint32_t bound) { return static_cast<std::uint32_t>(Next() % bound); }
  // True with probability percent / 100.
  bool Percent(std::uint32_t percent) { return Below(100) < percent; }

 private:
  std::uint64_t state_;
};

// A truth table with the masks a user would choose for it.
struct RandomTruthTable {
  int variables = 0;
  std::vector<std::uint8_t> outputs;  // one output code per configuration number
  std::uint8_t minimize_mask = 0;
  std::uint8_t dont_care_mask = 0;
  std::uint8_t excluded_mask = 0;
  std::string name;  // profile and size, for benchmark and test labels
};

// Percentages of each output among the 2^n configurations (the rest is output 0).
struct TableMix {
  std::uint32_t ones = 0;
  std::uint32_t dont_cares = 0;     // output "-"
  std::uint32_t contradictory = 0;  // output "C"
  std::uint32_t logical = 0;        // output "L"
};

// Draws each configuration's output from the mix. Minimize: outputs 1; don't cares: "-" and L;
// excluded: 0 and C.
inline RandomTruthTable MakeRandomTruthTable(int variables, const TableMix& mix,
                                             std::uint64_t seed) {
  RandomTruthTable table;
  table.variables = variables;
  const std::size_t size = std::size_t{1} << variables;
  table.outputs.resize(size);
  SeededRandom random(seed * 1000003u + static_cast<std::uint64_t>(variables));
  for (std::size_t c = 0; c < size; ++c) {
    const std::uint32_t r = random.Below(100);
    std::uint8_t code = kRandomOutput0;
    if (r < mix.ones) {
      code = kRandomOutput1;
    } else if (r < mix.ones + mix.dont_cares) {
      code = kRandomOutputDontCare;
    } else if (r < mix.ones + mix.dont_cares + mix.contradictory) {
      code = kRandomOutputContradictory;
    } else if (r < mix.ones + mix.dont_cares + mix.contradictory + mix.logical) {
      code = kRandomOutputLogical;
    }
    table.outputs[c] = code;
  }
  table.minimize_mask = kRandomOutput1;
  table.dont_care_mask = kRandomOutputDontCare | kRandomOutputLogical;
  table.excluded_mask = kRandomOutput0 | kRandomOutputContradictory;
  table.name = "n" + std::to_string(variables);
  return table;
}

// Sparse: a few observed configurations, most logical ones left out (no don't cares).
inline RandomTruthTable SparseTruthTable(int variables, std::uint64_t seed) {
  RandomTruthTable table = MakeRandomTruthTable(variables, {12, 0, 2, 70}, seed);
  table.dont_care_mask = 0;
  table.excluded_mask = kRandomOutput0 | kRandomOutputContradictory | kRandomOutputLogical;
  table.name = "sparse/" + table.name;
  return table;
}

// Dense: many configurations to minimize and many don't cares.
inline RandomTruthTable DenseTruthTable(int variables, std::uint64_t seed) {
  RandomTruthTable table = MakeRandomTruthTable(variables, {30, 5, 5, 30}, seed);
  table.name = "dense/" + table.name;
  return table;
}

// Densest: every configuration but a few (about 2^n / 256, at least 2) is to be minimized or a
// don't care; the few are output 0.
inline RandomTruthTable DensestTruthTable(int variables, std::uint64_t seed) {
  RandomTruthTable table = MakeRandomTruthTable(variables, {50, 0, 0, 50}, seed);
  SeededRandom random(seed ^ 0xD1B54A32D192ED03ull);
  const std::size_t size = table.outputs.size();
  const std::size_t zeros = size / 256 < 2 ? 2 : size / 256;
  for (std::size_t k = 0; k < zeros; ++k) {
    table.outputs[random.Below(static_cast<std::uint32_t>(size))] = kRandomOutput0;
  }
  table.name = "densest/" + table.name;
  return table;
}

// Any mix of the five outputs and any choice of masks, for property tests.
inline RandomTruthTable AnyTruthTable(int variables, std::uint64_t seed) {
  SeededRandom random(seed + 77);
  TableMix mix;
  mix.ones = 5 + random.Below(50);
  mix.dont_cares = random.Below(100 - mix.ones) / 3;
  mix.contradictory = random.Below(100 - mix.ones - mix.dont_cares) / 4;
  mix.logical = random.Below(100 - mix.ones - mix.dont_cares - mix.contradictory);
  RandomTruthTable table = MakeRandomTruthTable(variables, mix, seed);
  // Minimize 1, and sometimes also C; don't cares chosen among the rest.
  table.minimize_mask = kRandomOutput1 | (random.Percent(20) ? kRandomOutputContradictory : 0);
  std::uint8_t rest = static_cast<std::uint8_t>(31 & ~table.minimize_mask);
  std::uint8_t dont_care = 0;
  for (std::uint8_t code = 1; code <= 16; code = static_cast<std::uint8_t>(code * 2)) {
    if ((rest & code) != 0 && code != kRandomOutput0 && random.Percent(50)) dont_care |= code;
  }
  table.dont_care_mask = dont_care;
  table.excluded_mask = static_cast<std::uint8_t>(rest & ~dont_care);
  table.name = "any/" + table.name;
  return table;
}

}  // namespace zel::testing
