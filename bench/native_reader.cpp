// Reading native data files: cases of 13 values with CaseIDs, at growing file sizes. The
// cost per case must stay the same whatever the size of the file.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "counting_sink.h"
#include "data/data_file_reader.h"
#include "heap_peak.h"
#include "model/function_record.h"
#include "model/truth_table_model.h"
#include "truthtable/case_processors.h"

namespace {

// Writes CASES<n>.ZVN/.ZDM (once per size) and returns the directory.
std::string MakeFile(int cases) {
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / "zel_bench_native";
  std::filesystem::create_directories(dir);
  const std::string base = "VALUES13_" + std::to_string(cases);
  const std::filesystem::path matrix = dir / (base + ".ZDM");
  if (!std::filesystem::exists(matrix)) {
    if (std::FILE* names = std::fopen((dir / (base + ".ZVN")).c_str(), "wb")) {
      std::fputs("CASEID\r\n", names);
      for (int k = 1; k <= 13; ++k) std::fprintf(names, "V%d\r\n", k);
      std::fclose(names);
    }
    if (std::FILE* data = std::fopen(matrix.c_str(), "wb")) {
      unsigned state = 12345;
      for (int c = 0; c < cases; ++c) {
        std::fprintf(data, "C%d,", c);
        for (int k = 0; k < 13; ++k) {
          state = state * 1103515245u + 12345u;
          const unsigned r = state >> 16;
          std::fputc(r % 32 == 0 ? '.' : "01-"[r % 3], data);  // a few missing values
        }
        std::fputs("\r\n", data);
      }
      std::fclose(data);
    }
  }
  return dir.string() + "/";
}

// A function record naming the file of `cases` cases.
zel::FunctionRecord RecordOfFile(int cases) {
  zel::FunctionRecord record;
  record.directory = MakeFile(cases);
  record.file_name = "VALUES13_" + std::to_string(cases) + ".ZDM";
  record.file_type = zel::kFileNative;
  return record;
}

void BM_ReadNativeCases(benchmark::State& state) {
  const int cases = static_cast<int>(state.range(0));
  zel::FunctionRecord record = RecordOfFile(cases);
  zel::DataSet data;
  data.truth_table = &record;
  if (zel::ReadVariableNames(data) != zel::kOk || data.VariableCount() != 13) {
    state.SkipWithError("could not read the names");
    return;
  }
  if (!TimeCasePasses(state, data, cases)) return;
  state.SetItemsProcessed(state.iterations() * cases);
}
BENCHMARK(BM_ReadNativeCases)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

// The whole read of a truth table of 12 conditions from the same files: reader, case
// processing and finishing the list.
void BM_BuildTruthTableFromNativeFile(benchmark::State& state) {
  const int cases = static_cast<int>(state.range(0));
  zel::FunctionRecord record = RecordOfFile(cases);
  zel::DataSet data;
  data.truth_table = &record;
  if (zel::ReadVariableNames(data) != zel::kOk) {
    state.SkipWithError("could not read the names");
    return;
  }
  record.n = 12;
  for (int i = 0; i < 13; ++i)
    record.columns[static_cast<std::size_t>(i)] = static_cast<std::uint16_t>(i + 1);
  zel::SetConfigurationMask(record);
  zel::SetMissingMask(record);
  double peak_mib = 0.0;
  for (auto _ : state) {
    data.configurations.clear();
    data.cases_dropped = 0;
    heap_peak::ResetPeak();
    const double before = static_cast<double>(heap_peak::in_use.load()) / (1024.0 * 1024.0);
    zel::TruthTableBuilder builder(data);
    if (zel::ReadCases(data, builder, true) != zel::kOk) {
      state.SkipWithError("could not read the cases");
      return;
    }
    peak_mib = heap_peak::PeakMiB() - before;
    benchmark::DoNotOptimize(data.configuration_count);
  }
  state.counters["configurations"] = data.configuration_count;
  state.counters["heap_peak_MiB"] = peak_mib;
  state.SetItemsProcessed(state.iterations() * cases);
}
BENCHMARK(BM_BuildTruthTableFromNativeFile)
    ->Arg(100000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond);

}  // namespace
