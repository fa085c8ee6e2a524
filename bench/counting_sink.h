// The case sink and the timed case pass of the reader benchmarks.
#pragma once

#include <benchmark/benchmark.h>

#include <cstddef>
#include <string_view>

#include "data/data_file_reader.h"

// Counts the cases and keeps a checksum so that the reads are not optimized away.
class CountingSink : public zel::CaseSink {
 public:
  zel::ResultCode TakeCase(std::string_view values, std::string_view case_id) override {
    ++cases;
    checksum += values.size() + case_id.size();
    return zel::kOk;
  }
  std::size_t cases = 0;
  std::size_t checksum = 0;
};

// Times the case pass over a data set whose names are read; every pass must give `cases`.
// False, with the benchmark skipped, when one does not.
inline bool TimeCasePasses(benchmark::State& state, zel::DataSet& data, int cases) {
  for (auto _ : state) {
    CountingSink sink;
    if (zel::ReadCases(data, sink, false) != zel::kOk || sink.cases != std::size_t(cases)) {
      state.SkipWithError("could not read the cases");
      return false;
    }
    benchmark::DoNotOptimize(sink.checksum);
  }
  return true;
}
