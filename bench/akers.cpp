// Akers' method at 8, 10 and 12 variables on the seeded tables the exact method is measured
// on; reports the number of terms of the solution beside the time.
#include "minimize/akers.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "random_tables.h"

namespace {

using zel::testing::RandomTruthTable;

constexpr std::uint64_t kSeed = 1;

RandomTruthTable Table(int profile, int n) {
  switch (profile) {
    case 0:
      return zel::testing::SparseTruthTable(n, kSeed);
    case 1:
      return zel::testing::DenseTruthTable(n, kSeed);
    default:
      return zel::testing::DensestTruthTable(n, kSeed);
  }
}

void BM_Akers(benchmark::State& state) {
  const RandomTruthTable table =
      Table(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  const zel::AkersInput input{table.variables, table.outputs, table.minimize_mask,
                              table.dont_care_mask, table.excluded_mask};
  zel::AkersOptions options;
  options.seed = kSeed;
  std::vector<zel::AkersImplicant> solution;
  for (auto _ : state) {
    benchmark::DoNotOptimize(zel::RunAkers(input, options, solution));
  }
  state.SetLabel(table.name);
  state.counters["terms"] = static_cast<double>(solution.size());
}

BENCHMARK(BM_Akers)
    ->ArgNames({"profile", "n"})
    ->ArgsProduct({{0, 1, 2}, {8, 10, 12}})
    ->Unit(benchmark::kMillisecond);

}  // namespace
