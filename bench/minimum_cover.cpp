// The minimum cover of a stuck chart at 12 variables, from the chart the rules left to the
// proven minimum or, within the time limit (10 s by default, 1 s for the first second of a
// search), the best cover found and its bound. The tables are seeded random ones with the
// remainders as don't cares, by the shares of configurations to minimize and of remainders:
// .27 and .48 (about 1,100 to minimize, 2,000 remainders), sparse .2 and .1, .25 and .3 (proven
// within a fraction of a second: the default limit must take no longer than a short one), dense
// .4 and .4, and .5 and .45. "CPU" is this process's processor time; the solver children's is
// "solver_cpu_ms" (per run), since the search does much of its work there.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "minimize/chart_driver.h"
#include "minimize/chart_minimum_cover.h"
#include "minimize/prime_implicants.h"
#include "random_tables.h"

namespace {

using zel::testing::RandomTruthTable;

RandomTruthTable CoverTable(const benchmark::State& state) {
  const std::uint32_t ones = static_cast<std::uint32_t>(state.range(0));
  const std::uint32_t remainders = static_cast<std::uint32_t>(state.range(1));
  RandomTruthTable table = zel::testing::MakeRandomTruthTable(12, {ones, 0, 0, remainders}, 1);
  table.name = "on ." + std::to_string(ones) + " remainders ." + std::to_string(remainders);
  return table;
}

// Processor time of the children waited for (the solver children), user and system.
double ChildCpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_CHILDREN, &usage);
  const auto seconds = [](const timeval& t) {
    return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6;
  };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

zel::PrimeImplicantChart StuckChart(const RandomTruthTable& table) {
  zel::PrimeImplicantProgress silent;
  std::vector<zel::PrimeImplicant> primes;
  zel::PrimeImplicantRequest request{table.variables, table.outputs, table.minimize_mask,
                                     table.dont_care_mask, ""};
  zel::FindPrimeImplicants(request, silent, primes);
  std::reverse(primes.begin(), primes.end());  // term-list order, as the chart receives them
  zel::PrimeImplicantChart chart = zel::PrimeImplicantChart::Build(
      table.variables, table.outputs, table.minimize_mask, primes, std::string(12, 'V'));
  zel::ReduceChart(chart, nullptr, zel::ReductionOrder::kRowsThenEssentials);
  return chart;
}

void MinimumCover(benchmark::State& state) {
  const RandomTruthTable table = CoverTable(state);
  const zel::PrimeImplicantChart stuck = StuckChart(table);
  if (stuck.State() != zel::ChartState::kStuck) {
    state.SkipWithError("the rules solved the chart");
    return;
  }
  std::size_t open = 0;
  for (const zel::ChartRow& row : stuck.Rows()) open += row.status == zel::RowStatus::kOpen;
  const std::chrono::milliseconds limit(state.range(2));
  zel::ChartCoverOutcome outcome;
  double child_seconds = 0;
  for (auto _ : state) {
    state.PauseTiming();
    zel::PrimeImplicantChart chart = stuck;
    const double before = ChildCpuSeconds();
    state.ResumeTiming();
    outcome = zel::CompleteWithMinimumCover(chart, limit);
    benchmark::DoNotOptimize(outcome);
    state.PauseTiming();
    child_seconds += ChildCpuSeconds() - before;
    state.ResumeTiming();
  }
  state.SetLabel(table.name + (outcome.proven ? " proven" : " bounded"));
  state.counters["primes"] = static_cast<double>(outcome.primes);
  state.counters["at_least"] = static_cast<double>(outcome.at_least);
  state.counters["open_rows"] = static_cast<double>(open);
  state.counters["columns_left"] = static_cast<double>(stuck.Remaining().Count());
  state.counters["solver_cpu_ms"] =
      benchmark::Counter(child_seconds * 1000, benchmark::Counter::kAvgIterations);
}

BENCHMARK(MinimumCover)
    ->Args({27, 48, 10000})
    ->Args({27, 48, 1000})
    ->Args({20, 10, 10000})
    ->Args({25, 30, 10000})
    ->Args({25, 30, 1000})
    ->ArgNames({"on", "remainders", "limit_ms"})
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
// These run into the time limit: one run each.
BENCHMARK(MinimumCover)
    ->Args({40, 40, 10000})
    ->Args({50, 45, 10000})
    ->Args({40, 40, 1000})
    ->Args({50, 45, 1000})
    ->ArgNames({"on", "remainders", "limit_ms"})
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
