// The data matrix editor at the limits: finding the next contradiction in a matrix of 12
// conditions with no contradiction after the cursor (every row is looked at), and the
// rebuilt truth table of the same rows.
#include <benchmark/benchmark.h>

#include <list>
#include <random>

#include "editors/data_matrix_table.h"
#include "editors/data_row.h"

namespace zel {
namespace {

constexpr int kConditions = 12;

// Cases spread over every configuration; the outcome follows a rule, so that only the first
// row's configuration is contradictory (its partner is the first row after it).
std::list<DataRow> MakeRows(int cases) {
  std::list<DataRow> rows;
  std::mt19937 random(7);
  for (int c = 0; c < cases; ++c) {
    const std::uint32_t bits = c < 2 ? 0 : random() % 4096;
    DataRow row = MakeBlankRow(kConditions, false);
    for (int k = 0; k < kConditions; ++k) {
      SetCell(row, kConditions, k + 1, (bits >> k) & 1 ? '1' : '0');
    }
    const bool outcome = c < 2 ? c == 1 : (bits & 3) == 3;
    SetCell(row, kConditions, kConditions + 1, outcome ? '1' : '0');
    rows.push_back(std::move(row));
  }
  return rows;
}

void BM_FindContradictionNoneAfterTheCursor(benchmark::State& state) {
  std::list<DataRow> rows = MakeRows(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    auto found = FindContradiction(rows, std::next(rows.begin()));
    benchmark::DoNotOptimize(found);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FindContradictionNoneAfterTheCursor)
    ->Arg(20'000)
    ->Arg(1'000'000)
    ->Unit(benchmark::kMillisecond);

void BM_RebuildTable(benchmark::State& state) {
  std::list<DataRow> rows = MakeRows(static_cast<int>(state.range(0)));
  MatrixTable table;
  for (auto _ : state) {
    RebuildTable(rows, kConditions, table);
    benchmark::DoNotOptimize(table.counts);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_RebuildTable)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zel
