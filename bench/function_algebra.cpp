// The function algebra on minimized seeded random tables of 8, 10 and 12 variables: the
// complement, the assumptions and the intersection (each a prime implicant search over the
// configurations they mark), the graph, and the cover count they all start from.
#include <benchmark/benchmark.h>

#include <memory>

#include "algebra/assumptions.h"
#include "algebra/complement.h"
#include "algebra/covered_configurations.h"
#include "algebra/graph.h"
#include "algebra/intersection.h"
#include "minimize/exact_minimization.h"
#include "model/function_record.h"
#include "profile_tables.h"

namespace {

using zel::FunctionRecord;

// The table minimized exactly (a stuck chart keeps its rows), as the log holds it.
FunctionRecord Minimized(const zel::testing::RandomTruthTable& table) {
  // Two steps on one record: the prime search works on the masks set here, then the chart selects
  // among the primes. A chart that gets stuck is handed to `stuck` and dropped on return.
  FunctionRecord function;
  function.kind = zel::FunctionKind::kMinimized;
  function.n = static_cast<std::uint16_t>(table.variables);
  function.configuration_mask = zel::FullMask(table.variables);
  function.output_codes = table.outputs;
  function.minimize_mask = table.minimize_mask;
  function.dont_care_mask = table.dont_care_mask;
  zel::PrimeImplicantProgress silent;
  zel::PrimeImplicants(function, false, silent);
  std::unique_ptr<zel::ExactChart> stuck;
  zel::MinimizeWithChart(function, nullptr, zel::ReductionOrder::kRowsThenEssentials, stuck);
  return function;
}

// Called after the timed loop, so building the table again for its name costs no measured time. A
// code other than kOk is added to the label, so a failed run still shows its counters but can be
// told from a good one. The code and the terms are those of the last pass.
void Finish(benchmark::State& state, const FunctionRecord& source, const FunctionRecord& result,
            zel::ResultCode code) {
  state.SetLabel(ProfileTable(state).name +
                 (code == zel::kOk ? "" : " code " + std::to_string(code)));
  state.counters["source terms"] = static_cast<double>(source.terms.size());
  state.counters["terms"] = static_cast<double>(result.terms.size());
}

void Complement(benchmark::State& state) {
  const FunctionRecord source = Minimized(ProfileTable(state));
  zel::PrimeImplicantProgress silent;
  FunctionRecord result;
  zel::ResultCode code = zel::kOk;
  for (auto _ : state) {
    // The copy brings over the number of variables and the masks; clearing the terms keeps those
    // of the source and of the pass before out of the result. Both are timed with the operation.
    result = source;
    result.terms.clear();
    code = zel::Complement(source, result, silent);
  }
  Finish(state, source, result, code);
}

void Assumptions(benchmark::State& state) {
  const FunctionRecord source = Minimized(ProfileTable(state));
  zel::PrimeImplicantProgress silent;
  FunctionRecord result;
  zel::ResultCode code = zel::kOk;
  // The same fresh start as in Complement, so the times of the two can be compared.
  for (auto _ : state) {
    result = source;
    result.terms.clear();
    code = zel::Assumptions(source, result, silent);
  }
  Finish(state, source, result, code);
}

// The minimization against the complement of a second table's.
void Intersection(benchmark::State& state) {
  FunctionRecord source = Minimized(ProfileTable(state));
  const int n = static_cast<int>(state.range(1));
  // The second table has the same number of variables as the first, so both functions speak of the
  // same configurations. Its other argument is constant, so every profile meets the same partner
  // at a given size.
  const FunctionRecord other = Minimized(zel::testing::AnyTruthTable(n, 5));
  FunctionRecord complement = other;
  complement.terms.clear();
  zel::PrimeImplicantProgress silent;
  zel::Complement(other, complement, silent);
  // The list holds pointers to the local records, which is why the source is not const here.
  // Everything up to this line is preparation and is not timed.
  const std::vector<FunctionRecord*> marked = {&source, &complement};
  FunctionRecord result;
  zel::ResultCode code = zel::kOk;
  for (auto _ : state) {
    result = source;
    result.terms.clear();
    code = zel::Intersection(marked, result, silent);
  }
  Finish(state, source, result, code);
}

// The minimization as X against its own complement's primes and a second table's as Y.
void Graph(benchmark::State& state) {
  const FunctionRecord source = Minimized(ProfileTable(state));
  FunctionRecord complement = source;
  complement.terms.clear();
  zel::PrimeImplicantProgress silent;
  zel::Complement(source, complement, silent);
  FunctionRecord other =
      Minimized(zel::testing::AnyTruthTable(static_cast<int>(state.range(1)), 5));
  // Both records must outlive the list, which only points to them. The complement comes from the
  // source itself, the other from an independent table of the same size.
  const std::vector<FunctionRecord*> ys = {&complement, &other};
  FunctionRecord result;
  zel::ResultCode code = zel::kOk;
  for (auto _ : state) {
    result = source;
    code = zel::Graph(source, ys, result);
  }
  Finish(state, source, result, code);
}

void CoveredConfigurations(benchmark::State& state) {
  const FunctionRecord source = Minimized(ProfileTable(state));
  // Passing the data pointer on keeps the call from being optimized away. There is no result
  // function, so the source is given twice below and both term counters show the same number.
  for (auto _ : state) benchmark::DoNotOptimize(zel::CoveredConfigurations(source).data());
  Finish(state, source, source, zel::kOk);
}

BENCHMARK(Complement)
    ->ArgsProduct({{0, 1, 2}, {8, 10, 12}})
    ->ArgNames({"profile", "n"})
    ->Unit(benchmark::kMillisecond);
// Six runs instead of nine: profile 0 is left out here.
BENCHMARK(Assumptions)
    ->ArgsProduct({{1, 2}, {8, 10, 12}})
    ->ArgNames({"profile", "n"})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(Intersection)
    ->ArgsProduct({{0, 1, 2}, {8, 10, 12}})
    ->ArgNames({"profile", "n"})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(Graph)
    ->ArgsProduct({{0, 1, 2}, {8, 10, 12}})
    ->ArgNames({"profile", "n"})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(CoveredConfigurations)
    ->ArgsProduct({{0, 1, 2}, {8, 10, 12}})
    ->ArgNames({"profile", "n"})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
