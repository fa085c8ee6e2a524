// What the progress windows cost the methods they watch: Akers' method and the prime implicant
// search at 10 and 12 variables on the densest seeded tables, silent and with the window on the
// scripted terminal (which copies the whole screen on every flush). The windows flush at a
// limited rate, so the two should take about the same time.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "minimize/akers.h"
#include "minimize/akers_progress_window.h"
#include "minimize/prime_implicant_progress_window.h"
#include "minimize/prime_implicants.h"
#include "model/function_record.h"
#include "random_tables.h"
#include "terminal/scripted_terminal.h"

namespace {

using zel::testing::RandomTruthTable;

constexpr std::uint64_t kSeed = 1;

void BM_AkersWindow(benchmark::State& state) {
  const bool window = state.range(0) != 0;
  const RandomTruthTable table =
      zel::testing::DensestTruthTable(static_cast<int>(state.range(1)), kSeed);
  const zel::AkersInput input{table.variables, table.outputs, table.minimize_mask,
                              table.dont_care_mask, table.excluded_mask};
  std::vector<zel::AkersImplicant> solution;
  int flushes = 0;
  for (auto _ : state) {
    zel::ScriptedTerminal terminal;
    zel::Console console(terminal);
    zel::AkersProgressWindow progress(console);
    zel::AkersOptions options;
    options.seed = kSeed;
    if (window) options.progress = &progress;
    benchmark::DoNotOptimize(zel::RunAkers(input, options, solution));
    flushes = terminal.ShowCount();
  }
  state.SetLabel(window ? table.name + " window" : table.name + " silent");
  state.counters["flushes"] = flushes;
}
BENCHMARK(BM_AkersWindow)->ArgsProduct({{0, 1}, {10, 12}})->Unit(benchmark::kMillisecond);

void BM_PrimeImplicantWindow(benchmark::State& state) {
  const bool window = state.range(0) != 0;
  const RandomTruthTable table =
      zel::testing::DensestTruthTable(static_cast<int>(state.range(1)), kSeed);
  const zel::PrimeImplicantRequest request{table.variables, table.outputs, table.minimize_mask,
                                           table.dont_care_mask, ""};
  std::vector<zel::PrimeImplicant> primes;
  int flushes = 0;
  for (auto _ : state) {
    zel::ScriptedTerminal terminal;
    zel::Console console(terminal);
    zel::PrimeImplicantProgressWindow shown(console);
    zel::PrimeImplicantProgress silent;
    primes.clear();
    benchmark::DoNotOptimize(zel::FindPrimeImplicants(
        request, window ? static_cast<zel::PrimeImplicantProgress&>(shown) : silent, primes));
    flushes = terminal.ShowCount();
  }
  state.SetLabel(window ? table.name + " window" : table.name + " silent");
  state.counters["flushes"] = flushes;
}
BENCHMARK(BM_PrimeImplicantWindow)->ArgsProduct({{0, 1}, {10, 12}})->Unit(benchmark::kMillisecond);

}  // namespace
