// Building and drawing the maps of a 12-condition table: its 16 maps of 16 x 16 cells with
// the cases of every observed configuration and a solution of 24 terms, as the window builds
// them (the map), as Save writes them (the text) and as the figure (the SVG).
#include "editors/function_map.h"

#include <benchmark/benchmark.h>

#include <bit>
#include <deque>

#include "editors/function_map_svg.h"
#include "editors/function_map_text.h"
#include "model/function_record.h"
#include "random_tables.h"

namespace zel {
namespace {

constexpr int kConditions = 12;

struct Table {
  FunctionRecord record;
  std::deque<ObservedConfiguration> observed;
};

Table MakeTable() {
  Table table;
  const testing::RandomTruthTable random_table = testing::DenseTruthTable(kConditions, 5);
  FunctionRecord& record = table.record;
  record.n = kConditions;
  record.configuration_mask = FullMask(kConditions);
  for (int i = 0; i < kConditions; ++i) {
    record.variable_names[static_cast<std::size_t>(i)] = "CONDIT" + std::to_string(10 + i);
  }
  record.variable_names[kConditions] = "OUTCOME";
  record.output_codes.assign(random_table.outputs.begin(), random_table.outputs.end());
  testing::SeededRandom random(11);
  for (int c = 0; c <= FullMask(kConditions); ++c) {
    if (record.output_codes[static_cast<std::size_t>(c)] == kOutputLogical) continue;
    ObservedConfiguration& observed = table.observed.emplace_back();
    observed.ones_mask = static_cast<Mask>(c);
    observed.zeros_mask = static_cast<Mask>(FullMask(kConditions) & ~c);
    observed.count = {random.Below(5), random.Below(5), random.Below(2)};
  }
  for (int t = 0; t < 24; ++t) {
    Mask fixed = 0;
    while (std::popcount(static_cast<unsigned>(fixed)) < 3 + t % 4) {
      fixed = static_cast<Mask>(fixed | (1u << random.Below(kConditions)));
    }
    const auto ones = static_cast<Mask>(random.Next() & fixed);
    record.terms.push_back(NewTerm(ones, static_cast<Mask>(fixed & ~ones), record));
  }
  return table;
}

void BM_BuildMap(benchmark::State& state) {
  const Table table = MakeTable();
  for (auto _ : state) {
    const FunctionMap map(table.record, table.observed);
    benchmark::DoNotOptimize(map.CellOf(0).cases);
  }
}
BENCHMARK(BM_BuildMap)->Unit(benchmark::kMillisecond);

void BM_MapText(benchmark::State& state) {
  const Table table = MakeTable();
  const FunctionMap map(table.record, table.observed);
  for (auto _ : state) {
    std::vector<std::string> lines = FunctionMapText(map);
    benchmark::DoNotOptimize(lines);
  }
}
BENCHMARK(BM_MapText)->Unit(benchmark::kMillisecond);

void BM_MapSvg(benchmark::State& state) {
  const Table table = MakeTable();
  const FunctionMap map(table.record, table.observed);
  for (auto _ : state) {
    std::string svg = FunctionMapSvg(map, "OUTCOME");
    benchmark::DoNotOptimize(svg);
  }
}
BENCHMARK(BM_MapSvg)->Unit(benchmark::kMillisecond);

// All of it, as `zel map` does after the read: the figure a user waits for.
void BM_BuildAndDrawSixteenMaps(benchmark::State& state) {
  const Table table = MakeTable();
  for (auto _ : state) {
    const FunctionMap map(table.record, table.observed);
    std::vector<std::string> lines = FunctionMapText(map);
    std::string svg = FunctionMapSvg(map, "OUTCOME");
    benchmark::DoNotOptimize(lines);
    benchmark::DoNotOptimize(svg);
  }
}
BENCHMARK(BM_BuildAndDrawSixteenMaps)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zel
