// Prime implicants on seeded random tables of 8, 10 and 12 variables: sparse, dense with many
// don't cares, and the densest (all but a few configurations to minimize or don't care); in
// memory (third argument 0) and, under a small memory budget, through spill files (1).
#include "minimize/prime_implicants.h"

#include <benchmark/benchmark.h>

#include <optional>
#include <vector>

#include "profile_tables.h"
#include "system/memory.h"

namespace {

using zel::testing::RandomTruthTable;

void PrimeImplicants(benchmark::State& state) {
  const RandomTruthTable table = ProfileTable(state);
  zel::PrimeImplicantProgress silent;
  zel::PrimeImplicantStats stats;
  std::size_t primes_found = 0;
  std::optional<zel::ScopedMemoryBudget> short_memory;
  if (state.range(2) == 1) short_memory.emplace(160 * 1024);
  for (auto _ : state) {
    std::vector<zel::PrimeImplicant> primes;
    zel::PrimeImplicantRequest request{table.variables, table.outputs, table.minimize_mask,
                                       table.dont_care_mask, ""};
    if (zel::FindPrimeImplicants(request, silent, primes, &stats) != zel::kOk) {
      state.SkipWithError("prime implicants failed");
      return;
    }
    primes_found = primes.size();
    benchmark::DoNotOptimize(primes.data());
  }
  state.SetLabel(table.name + (stats.spilled ? " spilled" : " in memory"));
  state.counters["start"] = stats.starting_terms;
  state.counters["primes"] = static_cast<double>(primes_found);
  state.counters["iterations"] = stats.iterations;
  state.counters["combined"] = static_cast<double>(stats.combined_terms);
}

BENCHMARK(PrimeImplicants)
    ->ArgsProduct({{0, 1, 2}, {8, 10, 12}, {0, 1}})
    ->ArgNames({"profile", "n", "files"})
    ->Unit(benchmark::kMillisecond);

}  // namespace
