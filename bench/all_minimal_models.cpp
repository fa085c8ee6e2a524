// All Minima on the whole prime implicant chart of a 12-condition table (every model with the
// fewest primes, the 32 with the fewest literals kept), by the program's way (reductions that
// keep every minimal cover, independent parts, a branch and bound per part), also stopped at
// the first 32 models, against CBC with a cut excluding each cover found, asked for 32 models.
// The tables are the seeded random ones of the minimum-cover benchmark: .27 and .48 (about
// 1,100 configurations to minimize, 2,000 remainders as don't cares) and the sparse .2 and .1.
#include <benchmark/benchmark.h>

#include <CbcModel.hpp>
#include <CoinPackedMatrix.hpp>
#include <CoinPackedVector.hpp>
#include <OsiClpSolverInterface.hpp>
#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "minimize/chart_minimal_models.h"
#include "minimize/minimum_cover.h"
#include "minimize/prime_implicants.h"
#include "random_tables.h"

namespace {

using zel::testing::RandomTruthTable;

zel::PrimeImplicantChart WholeChart(const benchmark::State& state, std::string& name) {
  const std::uint32_t ones = static_cast<std::uint32_t>(state.range(0));
  const std::uint32_t remainders = static_cast<std::uint32_t>(state.range(1));
  const RandomTruthTable table =
      zel::testing::MakeRandomTruthTable(12, {ones, 0, 0, remainders}, 1);
  name = "on ." + std::to_string(ones) + " remainders ." + std::to_string(remainders);
  zel::PrimeImplicantProgress silent;
  std::vector<zel::PrimeImplicant> primes;
  zel::PrimeImplicantRequest request{table.variables, table.outputs, table.minimize_mask,
                                     table.dont_care_mask, ""};
  zel::FindPrimeImplicants(request, silent, primes);
  std::reverse(primes.begin(), primes.end());
  return zel::PrimeImplicantChart::Build(table.variables, table.outputs, table.minimize_mask,
                                         primes, std::string(12, 'V'));
}

void AllMinimalModels(benchmark::State& state) {
  std::string name;
  const zel::PrimeImplicantChart chart = WholeChart(state, name);
  zel::ChartModels models;
  for (auto _ : state) {
    models = zel::FindChartModels(chart);
    benchmark::DoNotOptimize(models);
  }
  state.SetLabel(name + (models.all_found ? " all found" : " stopped"));
  state.counters["primes"] = static_cast<double>(models.primes);
  state.counters["models"] = static_cast<double>(models.count);
  state.counters["kept"] = static_cast<double>(models.models.size());
  state.counters["chart_rows"] = static_cast<double>(chart.Rows().size());
}

// The same, stopped as soon as 32 models are found: what CBC below is asked for.
void FirstModels(benchmark::State& state) {
  std::string name;
  const zel::PrimeImplicantChart chart = WholeChart(state, name);
  zel::ChartModels models;
  for (auto _ : state) {
    models = zel::FindChartModels(chart, zel::kModelsAddedAtOnce, zel::kModelsTimeLimit,
                                  [](std::size_t, std::size_t, std::uint64_t found) {
                                    return found >= zel::kModelsAddedAtOnce;
                                  });
    benchmark::DoNotOptimize(models);
  }
  state.SetLabel(name);
  state.counters["primes"] = static_cast<double>(models.primes);
  state.counters["models"] = static_cast<double>(models.count);
}

// CBC: the fewest rows first, then one branch and bound per model with the cover size fixed
// and a cut excluding every cover found, until 32 models or no more, or 20 s.
void CbcWithCuts(benchmark::State& state) {
  std::string name;
  const zel::PrimeImplicantChart chart = WholeChart(state, name);
  const zel::CoverProblem problem = zel::CoverProblemOf(chart);
  std::size_t found = 0;
  std::size_t rows = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    rows = zel::FindMinimumCover(problem).rows.size();
    const int n = static_cast<int>(problem.rows.size());
    std::vector<std::vector<int>> rows_of(problem.column_count);
    for (int r = 0; r < n; ++r) {
      for (std::uint32_t c : problem.rows[static_cast<std::size_t>(r)]) rows_of[c].push_back(r);
    }
    CoinPackedMatrix matrix(false, 0, 0);
    matrix.setDimensions(0, n);
    std::vector<double> row_lower;
    std::vector<double> row_upper;
    for (const std::vector<int>& covering : rows_of) {
      CoinPackedVector row;
      for (int r : covering) row.insert(r, 1.0);
      matrix.appendRow(row);
      row_lower.push_back(1.0);
      row_upper.push_back(COIN_DBL_MAX);
    }
    CoinPackedVector size;
    for (int r = 0; r < n; ++r) size.insert(r, 1.0);
    matrix.appendRow(size);
    row_lower.push_back(static_cast<double>(rows));
    row_upper.push_back(static_cast<double>(rows));
    std::vector<double> lower(static_cast<std::size_t>(n), 0.0);
    std::vector<double> upper(static_cast<std::size_t>(n), 1.0);
    std::vector<double> objective(problem.costs.begin(), problem.costs.end());
    OsiClpSolverInterface solver;
    solver.loadProblem(matrix, lower.data(), upper.data(), objective.data(), row_lower.data(),
                       row_upper.data());
    for (int r = 0; r < n; ++r) solver.setInteger(r);
    solver.messageHandler()->setLogLevel(0);
    found = 0;
    while (found < zel::kModelsAddedAtOnce &&
           std::chrono::steady_clock::now() - start < std::chrono::seconds(20)) {
      CbcModel model(solver);
      const double left =
          20.0 - std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
      model.setMaximumSeconds(std::max(left, 0.1));
      model.setLogLevel(0);
      model.messageHandler()->setLogLevel(0);
      model.branchAndBound();
      if (!model.isProvenOptimal() || model.bestSolution() == nullptr) break;
      CoinPackedVector cut;
      for (int r = 0; r < n; ++r) {
        if (model.bestSolution()[r] > 0.5) cut.insert(r, 1.0);
      }
      solver.addRow(cut, -COIN_DBL_MAX, static_cast<double>(rows) - 1);
      ++found;
    }
  }
  state.SetLabel(name);
  state.counters["primes"] = static_cast<double>(rows);
  state.counters["models"] = static_cast<double>(found);
}

BENCHMARK(AllMinimalModels)
    ->Args({27, 48})
    ->Args({20, 10})
    ->ArgNames({"on", "remainders"})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(FirstModels)
    ->Args({27, 48})
    ->Args({20, 10})
    ->ArgNames({"on", "remainders"})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(CbcWithCuts)
    ->Args({27, 48})
    ->Args({20, 10})
    ->ArgNames({"on", "remainders"})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
