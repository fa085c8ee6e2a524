// Rendering large functions into the log: 12 variables with long names, many terms, and a
// log filling up to its 128 functions.
#include "log/render_function.h"

#include <benchmark/benchmark.h>

#include "log/log.h"
#include "model/term_masks.h"

namespace zel {
namespace {

void FillRecord(FunctionRecord& record, int terms) {
  record.n = 12;
  for (int k = 0; k < 12; ++k) record.variable_names[k] = "VARIAB" + std::to_string(10 + k);
  record.variable_names[12] = "OUTCOMES";
  record.kind = FunctionKind::kMinimized;
  record.minimization_number = 1;
  record.minimized_set_letters = "1";
  record.dont_care_set_letters = "-CL";
  for (int t = 0; t < terms; ++t) {
    const Mask ones = static_cast<Mask>((t * 2654435761u) & 0x0FFF);
    const Mask zeros = static_cast<Mask>(~ones & 0x0FFF & ~(t & 0x0F0));
    Term term = NewTerm(ones, zeros, record);
    term.label = static_cast<std::uint8_t>(t % 7 == 0   ? kLabelGroupFirst
                                           : t % 7 == 3 ? kLabelGroupLast
                                                        : kLabelNone);
    record.terms.push_back(term);
  }
}

void BM_RenderOneFunction(benchmark::State& state) {
  FunctionRecord record;
  FillRecord(record, static_cast<int>(state.range(0)));
  for (auto _ : state) {
    DisplayLines lines = RenderFunctionLines(record, 1);
    benchmark::DoNotOptimize(lines);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_RenderOneFunction)->Arg(10)->Arg(1000);

// Appending every function at the end of a full log (the current-line bookkeeping walks the
// display list).
void BM_FillTheLog(benchmark::State& state) {
  for (auto _ : state) {
    Log log;
    for (int i = 1; i <= kMaxFunctions; ++i) {
      FillRecord(log.Record(log.AddFunction()), static_cast<int>(state.range(0)));
      RenderFunction(log,
                     log.display.lines.empty()
                         ? std::nullopt
                         : std::optional<LineIterator>(std::prev(log.display.lines.end())),
                     i);
    }
    benchmark::DoNotOptimize(log.display.Count());
  }
}
BENCHMARK(BM_FillTheLog)->Arg(100)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zel
