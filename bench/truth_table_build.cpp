// Building a truth table of 12 conditions from 1,000,000 cases: through the case processor
// alone, and from a native file through the reader.
// The argument is the number of distinct configurations the cases fall into: the cost per
// case must stay the same however many there are.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "data/configuration_list.h"
#include "data/data_set.h"
#include "model/function_record.h"
#include "model/truth_table_model.h"
#include "terminal/console.h"
#include "terminal/scripted_terminal.h"
#include "truthtable/build_entries.h"
#include "truthtable/case_processors.h"
#include "truthtable/case_reading.h"
#include "truthtable/case_reading_window.h"

namespace zel {
namespace {

constexpr int kConditions = 12;
constexpr int kCases = 1'000'000;

// Cases of 13 variables drawn from `distinct` configurations (some with don't cares).
std::vector<std::string> MakeCases(int distinct) {
  std::mt19937 random(7);
  std::vector<std::string> patterns;
  for (int p = 0; p < distinct; ++p) {
    std::string values;
    for (int k = 0; k < kConditions; ++k) values += "01-"[random() % (p % 4 == 0 ? 3 : 2)];
    patterns.push_back(values);
  }
  std::vector<std::string> cases;
  cases.reserve(kCases);
  for (int c = 0; c < kCases; ++c) {
    cases.push_back(patterns[random() % patterns.size()] + "01"[random() % 2]);
  }
  return cases;
}

void BM_BuildTruthTable(benchmark::State& state, bool case_ids) {
  const std::vector<std::string> cases = MakeCases(static_cast<int>(state.range(0)));
  DataSet data;
  FunctionRecord record;
  for (int k = 1; k <= kConditions + 1; ++k) data.variables.push_back({"V" + std::to_string(k)});
  record.file_type = kFileNative;
  record.case_ids = case_ids ? 1 : 0;
  record.n = kConditions;
  for (int i = 0; i <= kConditions; ++i) record.columns[static_cast<std::size_t>(i)] = i + 1;
  SetConfigurationMask(record);
  SetMissingMask(record);
  data.truth_table = &record;
  const std::string case_id = "Case 12345    ";
  for (auto _ : state) {
    ResetAccumulation(data);
    TruthTableBuilder builder(data);
    for (const std::string& values : cases) builder.TakeCase(values, case_id);
    FinishConfigurations(data);
    BuildOutputArray(data);
    benchmark::DoNotOptimize(data.tally);
  }
  state.counters["configurations"] = static_cast<double>(data.configurations.size());
  state.SetItemsProcessed(state.iterations() * kCases);
}

BENCHMARK_CAPTURE(BM_BuildTruthTable, no_case_ids, false)
    ->Arg(16)
    ->Arg(1024)
    ->Arg(20000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BuildTruthTable, case_ids, true)
    ->Arg(16)
    ->Arg(20000)
    ->Unit(benchmark::kMillisecond);

class NoWindows : public CaseReadingUi {
 public:
  void OpenWait(std::string_view) override {}
  void CloseWait() override {}
  bool ConfirmChangedFile() override { return true; }
  void ShowReadError(ResultCode, const FunctionRecord&) override {}
  void ShowNameClash(const FunctionRecord&, const NameClash&) override {}
};

// The whole Ok path: a native file of 1,000,000 cases read and built into the truth table.
// With the screen's reading windows (range 1 = 1) the keyboard is looked at for Esc as well.
void BM_ReadTruthTableFromFile(benchmark::State& state) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::temp_directory_path() / ("zel_bench_" + std::to_string(getpid()));
  fs::create_directories(dir);
  {
    std::ofstream names(dir / "BIG.ZVN", std::ios::binary);
    names << "CASEID\r\n";
    for (int k = 1; k <= kConditions + 1; ++k) names << "V" << k << "\r\n";
    std::ofstream matrix(dir / "BIG.ZDM", std::ios::binary);
    const std::vector<std::string> cases = MakeCases(static_cast<int>(state.range(0)));
    int id = 0;
    for (const std::string& values : cases) matrix << "C" << ++id << "," << values << "\r\n";
  }
  DataSet data;
  FunctionRecord record;
  record.file_name = "BIG.ZDM";
  record.directory = dir.string() + "/";
  record.file_type = kFileNative;
  data.truth_table = &record;
  NoWindows quiet;
  ScriptedTerminal terminal;
  Console console(terminal);
  ScreenCaseReadingUi screen(console, 0);
  CaseReadingUi& ui = state.range(1) != 0 ? static_cast<CaseReadingUi&>(screen) : quiet;
  LoadVariableNames(data, quiet);
  ValidateBuildEntries(data, {"V13", "V1-V12", "", ""});
  PrepareModelForReading(data);
  for (auto _ : state) {
    FreeConfigurations(data);
    if (ReadTruthTable(data, ui) != kOk) state.SkipWithError("read failed");
    BuildOutputArray(data);
    benchmark::DoNotOptimize(data.tally);
  }
  state.counters["configurations"] = static_cast<double>(data.configurations.size());
  state.SetItemsProcessed(state.iterations() * kCases);
  fs::remove_all(dir);
}

BENCHMARK(BM_ReadTruthTableFromFile)
    ->Args({16, 0})
    ->Args({20000, 0})
    ->Args({20000, 1})
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zel
