// The function viewer at the limits: opening it (the figures of every term, the Checked and
// Total rows and the header blocks) on a 12-variable solution of a truth table of 1,000,000
// cases with CaseIDs, its parameters of fit, and a CaseID search over 100,000 CaseIDs that finds
// nothing (the whole list is read) or finds the last case.
#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "data/configuration_list.h"
#include "data/data_set.h"
#include "editors/fit_figures.h"
#include "editors/function_figures.h"
#include "editors/function_viewer_window.h"
#include "minimize/akers.h"
#include "model/function_record.h"
#include "model/truth_table_model.h"
#include "random_case_tables.h"
#include "terminal/console.h"
#include "terminal/scripted_terminal.h"
#include "truthtable/case_processors.h"

namespace zel {
namespace {

constexpr int kConditions = bench::kCaseTableConditions;

// A truth table of `cases` cases with CaseIDs "C0000001"...: the outcome is a rule of the
// conditions, turned round in one configuration in twenty and mixed in one in fifty
// (contradictions), so the solution has terms of several sizes; one configuration in eight
// keeps some cases with a don't care.
using Table = bench::CaseTable;

std::unique_ptr<Table> MakeTable(int cases) {
  auto table = bench::MakeCaseTable(
      cases, true, 11, [](std::uint32_t bits, std::mt19937& random, std::string& values) {
        if (bits % 8 == 0 && random() % 16 == 0) values[3] = '-';
        const std::uint32_t hash = (bits * 2654435761u) >> 20;
        bool outcome = ((bits & 3) == 3) || ((bits & 0x30) == 0x10) || ((bits & 0x700) == 0x500);
        if (hash % 20 == 0) outcome = !outcome;
        if (hash % 50 == 1 && random() % 2 == 0) outcome = !outcome;
        values[kConditions] = outcome ? '1' : '0';
      });
  DataSet& data = table->data;
  FunctionRecord& record = table->record;
  AllocateOutputArray(record);
  BuildOutputArray(data);
  // The solution: Akers' method on outputs 1, the remainders as don't cares.
  const AkersInput input{kConditions, record.output_codes, kOutputOne, kOutputLogical,
                         static_cast<std::uint8_t>(kOutputZero | kOutputContradictory)};
  AkersOptions options;
  options.seed = 1;
  std::vector<AkersImplicant> solution;
  RunAkers(input, options, solution);
  record.kind = FunctionKind::kMinimized;
  for (const AkersImplicant& implicant : solution) {
    record.terms.push_back(NewTerm(implicant.ones, implicant.zeros, record));
  }
  return table;
}

void Counters(benchmark::State& state, const Table& table) {
  state.counters["cases"] = static_cast<double>(table.data.cases_read);
  state.counters["configurations"] = static_cast<double>(table.data.configurations.size());
  state.counters["terms"] = static_cast<double>(table.record.terms.size());
}

// The figures alone.
void BM_ViewerFigures(benchmark::State& state) {
  static const std::unique_ptr<Table> table = MakeTable(1'000'000);
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        ComputeFunctionFigures(table->record.terms, table->data.configurations));
  }
  Counters(state, *table);
}
BENCHMARK(BM_ViewerFigures)->Unit(benchmark::kMillisecond);

// The parameters of fit (consistency, raw and unique coverage of every term, the function's
// consistency and coverage) over the same million cases.
void BM_FitFigures(benchmark::State& state) {
  static const std::unique_ptr<Table> table = MakeTable(1'000'000);
  for (auto _ : state) {
    benchmark::DoNotOptimize(ComputeFit(table->record.terms, table->data.configurations, 1));
  }
  Counters(state, *table);
}
BENCHMARK(BM_FitFigures)->Unit(benchmark::kMillisecond);

// Opening as the user sees it: the figures, the header blocks, the rows and the first
// drawing of the screen.
void BM_OpenViewer(benchmark::State& state) {
  static const std::unique_ptr<Table> table = MakeTable(1'000'000);
  ScriptedTerminal terminal;
  Console console(terminal);
  for (auto _ : state) {
    FunctionViewer viewer(console, table->data, {});
    viewer.Open();
    benchmark::DoNotOptimize(console.screen().CharAt(4, 9));
  }
  Counters(state, *table);
}
BENCHMARK(BM_OpenViewer)->Unit(benchmark::kMillisecond);

// A search from the first term over 100,000 CaseIDs: a CaseID that no case has (every block
// of every term after the first is read), and, Partial and Sensitive, a CaseID that only the
// last term implies.
void BM_CaseIdSearch(benchmark::State& state) {
  static const std::unique_ptr<Table> table = MakeTable(100'000);
  const FunctionFigures figures =
      ComputeFunctionFigures(table->record.terms, table->data.configurations);
  CaseIdSearchState search;
  search.last_case_id = "NONE";
  if (state.range(0) == 1) {
    // A configuration of the last term that no other term covers: found only there.
    std::uint32_t last = figures.covered.back().back();
    for (const std::uint32_t c : figures.covered.back()) {
      if (figures.coverage[c] == 1) last = c;
    }
    const CaseIdChain& chain = MergedCaseIds(table->data.configurations[last]);
    search.last_case_id = std::string(EntryCaseId(CaseIdEntries(chain.back()).back()));
    search.settings.match = MatchRule::kPartial;
    search.settings.case_rule = CaseRule::kSensitive;
  }
  const int terms = static_cast<int>(figures.covered.size());
  int found = -1;
  for (auto _ : state) {
    const std::optional<int> line = CaseIdSearch(
        search, SearchStart::kPastCursor, 0, -1, [](int t) { return t - 1; },
        [terms](int t) { return t + 1 < terms ? t + 1 : -1; },
        [&](int t, const CaseIdMatcher& matcher) {
          return TermHasMatchingCaseId(figures.covered[static_cast<std::size_t>(t)],
                                       table->data.configurations, matcher);
        });
    found = line.value_or(-1);
    benchmark::DoNotOptimize(line);
  }
  Counters(state, *table);
  state.counters["found_term"] = found;
}
BENCHMARK(BM_CaseIdSearch)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zel
