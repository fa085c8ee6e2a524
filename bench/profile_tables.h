// The seeded random tables picked by a benchmark's first two arguments: the profile (0
// sparse, 1 dense with many don't cares, 2 the densest) and the number of variables.
#pragma once

#include <benchmark/benchmark.h>

#include "random_tables.h"

inline zel::testing::RandomTruthTable ProfileTable(const benchmark::State& state) {
  const int n = static_cast<int>(state.range(1));
  switch (state.range(0)) {
    case 0:
      return zel::testing::SparseTruthTable(n, 1);
    case 1:
      return zel::testing::DenseTruthTable(n, 1);
    default:
      return zel::testing::DensestTruthTable(n, 1);
  }
}
