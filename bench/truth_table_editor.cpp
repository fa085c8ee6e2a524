// The truth table editor at the limits: saving a 12-variable truth table of 1,000,000 cases
// as a new data file case by case (with CaseIDs, and without them, where each configuration
// writes a line per case from its counts), and opening the editor on its 4,096
// configurations.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "data/configuration_list.h"
#include "data/data_set.h"
#include "editors/truth_table_data_file.h"
#include "editors/truth_table_editing.h"
#include "editors/truth_table_editor_window.h"
#include "model/function_record.h"
#include "model/truth_table_model.h"
#include "random_case_tables.h"
#include "terminal/console.h"
#include "terminal/scripted_terminal.h"
#include "truthtable/case_processors.h"

namespace zel {
namespace {

constexpr int kConditions = bench::kCaseTableConditions;

using Table = bench::CaseTable;

// Cases spread over every configuration, outcomes from a rule with one configuration in
// twenty contradictory; every tenth configuration recoded.
std::unique_ptr<Table> MakeTable(int cases, bool case_ids) {
  auto table = bench::MakeCaseTable(
      cases, case_ids, 7, [](std::uint32_t bits, std::mt19937& random, std::string& values) {
        bool outcome = (bits & 3) == 3;
        if (bits % 20 == 0 && random() % 2 == 0) outcome = !outcome;
        values[kConditions] = outcome ? '1' : '0';
      });
  DataSet& data = table->data;
  ResetRecodeMaps(data.configurations);
  for (std::size_t k = 0; k < data.configurations.size(); k += 10) {
    Recode(data.configurations[k], "1-0");
  }
  return table;
}

std::string BenchDirectory() {
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / "zel_bench_editor";
  std::filesystem::create_directories(dir);
  return dir.string() + "/";
}

void BM_SaveAsDataFile(benchmark::State& state) {
  const bool case_ids = state.range(0) == 1;
  static std::unique_ptr<Table> tables[2];
  std::unique_ptr<Table>& table = tables[case_ids ? 1 : 0];
  if (!table) table = MakeTable(1'000'000, case_ids);
  const NewDataFileName name{BenchDirectory(), "SAVED"};
  for (auto _ : state) {
    const DataFileSaveResult result = SaveAsDataFile(table->data, name);
    if (result.code != kOk) state.SkipWithError("the save failed");
  }
  std::uintmax_t bytes = std::filesystem::file_size(name.MatrixPath());
  state.counters["cases"] = 1'000'000;
  state.counters["matrix_MB"] = static_cast<double>(bytes) / 1e6;
  std::filesystem::remove(name.MatrixPath());
  std::filesystem::remove(name.NamesPath());
}
BENCHMARK(BM_SaveAsDataFile)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Opening as the user sees it: the opening counts, the recode maps, the rows and the first
// drawing of the screen.
void BM_OpenTruthTableEditor(benchmark::State& state) {
  static const std::unique_ptr<Table> table = MakeTable(1'000'000, true);
  ScriptedTerminal terminal;
  Console console(terminal);
  for (auto _ : state) {
    TruthTableEditor editor(console, table->data, {});
    editor.Open();
    benchmark::DoNotOptimize(console.screen().CharAt(4, 9));
  }
  state.counters["configurations"] = static_cast<double>(table->data.configurations.size());
}
BENCHMARK(BM_OpenTruthTableEditor)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zel
