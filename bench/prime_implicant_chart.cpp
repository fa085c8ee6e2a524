// The prime implicant chart on seeded random tables of 8, 10 and 12 variables: building it,
// reducing it with either pass order, and the whole exact method (primes and chart) at once.
#include "minimize/prime_implicant_chart.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

#include "minimize/chart_driver.h"
#include "minimize/exact_minimization.h"
#include "minimize/prime_implicants.h"
#include "model/function_record.h"
#include "profile_tables.h"

namespace {

using zel::testing::RandomTruthTable;

// The primes in term-list order (found last first), as the chart receives them.
std::vector<zel::PrimeImplicant> PrimesOf(const RandomTruthTable& table) {
  zel::PrimeImplicantProgress silent;
  std::vector<zel::PrimeImplicant> primes;
  zel::PrimeImplicantRequest request{table.variables, table.outputs, table.minimize_mask,
                                     table.dont_care_mask, ""};
  zel::FindPrimeImplicants(request, silent, primes);
  std::reverse(primes.begin(), primes.end());
  return primes;
}

zel::PrimeImplicantChart Build(const RandomTruthTable& table,
                               const std::vector<zel::PrimeImplicant>& primes) {
  // The last argument gives one letter per variable, so 8 variables get "VVVVVVVV".
  return zel::PrimeImplicantChart::Build(table.variables, table.outputs, table.minimize_mask,
                                         primes, std::string(table.variables, 'V'));
}

// Called once after the timing loop, with the chart as the last iteration left it, so the step
// count is that of a single reduction. Any result other than kOk is labelled stuck.
void Label(benchmark::State& state, const RandomTruthTable& table,
           const zel::PrimeImplicantChart& chart, zel::ResultCode result) {
  state.SetLabel(table.name + (result == zel::kOk ? " solved" : " stuck"));
  state.counters["rows"] = static_cast<double>(chart.Rows().size());
  state.counters["columns"] = static_cast<double>(chart.Columns().size());
  state.counters["steps"] = chart.Step();
}

void ChartBuild(benchmark::State& state) {
  const RandomTruthTable table = ProfileTable(state);
  // The primes are found once, ahead of the loop, so that only building the chart is timed.
  const auto primes = PrimesOf(table);
  for (auto _ : state) {
    zel::PrimeImplicantChart chart = Build(table, primes);
    benchmark::DoNotOptimize(chart.Rows().data());
  }
  state.SetLabel(table.name);
}

void ChartReduce(benchmark::State& state) {
  const RandomTruthTable table = ProfileTable(state);
  // The third benchmark argument picks the pass order: 0 takes rows first, any other value the
  // order that begins with the essentials.
  const auto order = state.range(2) == 0 ? zel::ReductionOrder::kRowsThenEssentials
                                         : zel::ReductionOrder::kEssentialsColumnsLiterals;
  const auto primes = PrimesOf(table);
  const zel::PrimeImplicantChart built = Build(table, primes);
  zel::ResultCode result = zel::kOk;
  // Declared outside the loop because each iteration's chart is gone when its body ends, while
  // Label needs the last one.
  zel::PrimeImplicantChart last = built;
  for (auto _ : state) {
    // ReduceChart changes the chart in place, so each iteration needs a fresh copy of the built
    // one; reducing an already reduced chart would measure next to nothing. The copy is made with
    // the clock stopped.
    state.PauseTiming();
    zel::PrimeImplicantChart chart = built;
    state.ResumeTiming();
    result = zel::ReduceChart(chart, nullptr, order);
    // Only a solved chart has its solution built, so the time of a stuck table covers the
    // reduction alone. Compare times only between runs with the same label.
    if (result == zel::kOk) benchmark::DoNotOptimize(chart.BuildSolution());
    state.PauseTiming();
    last = std::move(chart);
    state.ResumeTiming();
  }
  Label(state, table, last, result);
}

// What the user waits for: primes, chart and solution.
void ExactMethod(benchmark::State& state) {
  const RandomTruthTable table = ProfileTable(state);
  zel::ResultCode result = zel::kOk;
  for (auto _ : state) {
    // Here the prime search runs inside the loop and is timed, unlike in ChartBuild and
    // ChartReduce; only making the random table stays outside.
    zel::PrimeImplicantChart chart = Build(table, PrimesOf(table));
    result = zel::ReduceChart(chart, nullptr, zel::ReductionOrder::kRowsThenEssentials);
    if (result == zel::kOk) benchmark::DoNotOptimize(chart.BuildSolution());
  }
  state.SetLabel(table.name + (result == zel::kOk ? " solved" : " stuck"));
}

// The same on a function record, as the log runs it: terms, the heap reserve check per term,
// the solution back in the term list.
void ExactMethodOnRecord(benchmark::State& state) {
  const RandomTruthTable table = ProfileTable(state);
  zel::FunctionRecord model;
  model.n = static_cast<std::uint16_t>(table.variables);
  // Sets one low bit per variable: for 12 variables, (1 << 12) - 1 = 4095, or 0x0FFF.
  model.configuration_mask = static_cast<zel::Mask>((1u << table.variables) - 1);
  model.output_codes = table.outputs;
  model.minimize_mask = table.minimize_mask;
  model.dont_care_mask = table.dont_care_mask;
  zel::PrimeImplicantProgress silent;
  zel::ResultCode result = zel::kOk;
  std::size_t terms = 0;
  for (auto _ : state) {
    // The search and the chart both work on the record and its term list, so each iteration starts
    // from a copy of the model, which holds no terms yet. The clock keeps running during this
    // copy.
    zel::FunctionRecord function = model;
    result = zel::PrimeImplicants(function, true, silent);
    std::unique_ptr<zel::ExactChart> stuck;
    // The chart is tried only when the search succeeded. Otherwise the search's own code stays in
    // result, and the run is labelled stuck as well.
    if (result == zel::kOk) {
      result = zel::MinimizeWithChart(function, nullptr, zel::ReductionOrder::kRowsThenEssentials,
                                      stuck);
    }
    // Taken inside the loop because the record ends with the iteration; the counter shows the last
    // iteration's count.
    terms = function.terms.size();
  }
  state.SetLabel(table.name + (result == zel::kOk ? " solved" : " stuck"));
  state.counters["terms"] = static_cast<double>(terms);
}

BENCHMARK(ChartBuild)
    ->ArgsProduct({{0, 1, 2}, {8, 10, 12}})
    ->ArgNames({"profile", "n"})
    ->Unit(benchmark::kMillisecond);
// The only one registered with a third argument, which ChartReduce reads as range(2): 3 profiles,
// 3 sizes and 2 orders give 18 runs.
BENCHMARK(ChartReduce)
    ->ArgsProduct({{0, 1, 2}, {8, 10, 12}, {0, 1}})
    ->ArgNames({"profile", "n", "order"})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(ExactMethod)
    ->ArgsProduct({{0, 1, 2}, {8, 10, 12}})
    ->ArgNames({"profile", "n"})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(ExactMethodOnRecord)
    ->ArgsProduct({{0, 1, 2}, {8, 10, 12}})
    ->ArgNames({"profile", "n"})
    ->Unit(benchmark::kMillisecond);

}  // namespace
