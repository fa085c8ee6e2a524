// Akers' method at 8, 10 and 12 variables on the seeded tables the exact method is measured
// on, beside the exact method (primes and chart) on the same tables: time and the number of
// terms of each solution. A chart that gets stuck (to be finished by hand) reports the terms
// its reductions selected and the configurations they left uncovered instead.
#include "minimize/akers.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "minimize/exact_minimization.h"
#include "minimize/prime_implicant_progress.h"
#include "model/function_record.h"
#include "random_tables.h"

namespace {

using zel::testing::RandomTruthTable;

constexpr std::uint64_t kSeed = 1;

// The profile is the benchmark's first argument: 0 gives the sparse table, 1 the dense one and
// anything else the densest. The seed is fixed, so BM_Akers and BM_Exact get the same table for
// the same pair of arguments and their figures can be compared.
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

// Builds an unsolved record from the table. BM_Exact calls this in each pass because the exact
// method works on the record it is given; a record kept from the pass before would already hold a
// solution. The copy is therefore part of the measured time.
zel::FunctionRecord Function(const RandomTruthTable& table) {
  zel::FunctionRecord function;
  function.n = static_cast<std::uint16_t>(table.variables);
  function.configuration_mask = zel::FullMask(table.variables);
  function.output_codes = table.outputs;
  function.minimize_mask = table.minimize_mask;
  function.dont_care_mask = table.dont_care_mask;
  function.excluded_mask = table.excluded_mask;
  return function;
}

void BM_Akers(benchmark::State& state) {
  const RandomTruthTable table =
      Table(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  const zel::AkersInput input{table.variables, table.outputs, table.minimize_mask,
                              table.dont_care_mask, table.excluded_mask};
  zel::AkersOptions options;
  options.seed = kSeed;
  // Declared outside the loop, so the term count reported below is that of the last pass.
  std::vector<zel::AkersImplicant> solution;
  for (auto _ : state) {
    benchmark::DoNotOptimize(zel::RunAkers(input, options, solution));
  }
  state.SetLabel(table.name);
  state.counters["terms"] = static_cast<double>(solution.size());
}

void BM_Exact(benchmark::State& state) {
  const RandomTruthTable table =
      Table(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  zel::PrimeImplicantProgress silent;
  int terms = 0;
  // These four are set inside the loop and read after it, so the label and the counters describe
  // the last pass.
  int selected = 0;
  int uncovered = 0;
  bool stuck = false;
  for (auto _ : state) {
    zel::FunctionRecord function = Function(table);
    std::unique_ptr<zel::ExactChart> chart;
    zel::ResultCode code = zel::PrimeImplicants(function, false, silent);
    if (code == zel::kOk) {
      code = zel::MinimizeWithChart(function, nullptr, zel::ReductionOrder::kRowsThenEssentials,
                                    chart);
    }
    // The null test guards the two chart calls below, which read the counts from the unfinished
    // chart.
    stuck = code == zel::kChartStuck && chart != nullptr;
    if (stuck) {
      selected = chart->Chart().SelectedCount();
      uncovered = chart->Chart().UncoveredCount();
    } else if (code == zel::kOk) {
      // Reached only when both steps gave kOk, since a failed prime search skips the chart and
      // keeps its own code.
      terms = function.TermCount();
    } else {
      state.SkipWithError("exact minimization failed");
    }
  }
  state.SetLabel(table.name + (stuck ? " stuck" : ""));
  if (stuck) {
    state.counters["selected"] = selected;
    state.counters["uncovered"] = uncovered;
  } else {
    state.counters["terms"] = terms;
  }
}

BENCHMARK(BM_Akers)
    ->ArgNames({"profile", "n"})
    ->ArgsProduct({{0, 1, 2}, {8, 10, 12}})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Exact)
    ->ArgNames({"profile", "n"})
    ->ArgsProduct({{0, 1, 2}, {8, 10, 12}})
    ->Unit(benchmark::kMillisecond);

}  // namespace
