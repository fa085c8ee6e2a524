// The main screen's response on a full log: 128 functions of many terms each. Moving to the
// previous and the next function (walks of the line list and a page redraw), and deleting a
// function in the middle and putting a new one at the end.
#include "app/log_window.h"

#include <benchmark/benchmark.h>

#include <string>

#include "log/render_function.h"
#include "model/term_masks.h"
#include "support/stand_in_runners.h"
#include "terminal/scripted_terminal.h"

namespace {

using namespace zel;

// A minimized function of 12 variables with `terms` terms.
void AddFunction(Log& log, int terms) {
  const int i = log.AddFunction();
  FunctionRecord& record = log.Record(i);
  record.file_name = "BIG.ZDM";
  record.n = 12;
  // The conditions take the names at 0 to 11 and the outcome follows at index 12.
  for (int k = 0; k < 12; ++k) record.variable_names[k] = "V" + std::to_string(k + 1);
  record.variable_names[12] = "OUT";
  record.configuration_mask = FullMask(12);
  record.kind = FunctionKind::kMinimized;
  record.minimization_number = log.TakeMinimizationNumber();
  record.minimized_set_letters = "1";
  for (int t = 0; t < terms; ++t) {
    // Each term fixes all 12 variables: its ones are the low 12 bits of t and its zeros the other
    // bits. For t = 5 they are 0x005 and 0xFFA. The second mask is needed because the complement
    // also sets the bits above the twelfth. Terms stay distinct up to 4096.
    const Mask ones = static_cast<Mask>(t & 0x0FFF);
    record.terms.push_back(NewTerm(ones, static_cast<Mask>(~ones & 0x0FFF), record));
  }
  // Last, because the lines are made from the record, which must be complete by then.
  RenderFunction(log, std::nullopt, i);
}

struct FullLog {
  explicit FullLog(int terms) {
    for (int k = 0; k < kMaxFunctions; ++k) AddFunction(log, terms);
  }
  ScriptedTerminal terminal;
  Console console{terminal};
  StartupState state;
  DataSet data;
  Log log{&data};
  // Never called by the commands measured here.
  testing_support::StandInRunners runners;
};

void BM_MoveBetweenFunctions(benchmark::State& state) {
  FullLog full(static_cast<int>(state.range(0)));
  LogWindow window(full.console, full.state, full.log, full.data, full.runners);
  // Starting in the middle leaves functions on both sides. Each pass goes back and then forward,
  // so the cursor does not drift to an end of the log, and one measured pass is two moves.
  window.GotoLineNumber(full.log.display.Count() / 2);
  for (auto _ : state) {
    window.HandleKey('-', window.CurrentLine());
    window.HandleKey('+', window.CurrentLine());
  }
  state.counters["lines"] = full.log.display.Count();
}
BENCHMARK(BM_MoveBetweenFunctions)->Arg(10)->Arg(100)->Unit(benchmark::kMicrosecond);

void BM_DeleteAndAddAFunction(benchmark::State& state) {
  FullLog full(static_cast<int>(state.range(0)));
  full.log.DropLastFunction();  // room for the one added back
  // The log had been rendered in full, so its lines are dropped and made again for the 127
  // functions left. Clearing the list invalidates the iterators into it, so `top` and `current`
  // are set to the end before anything is rendered.
  full.log.display.lines.clear();
  full.log.display.top = full.log.display.current = full.log.display.lines.end();
  for (int i = 1; i <= full.log.Count(); ++i) RenderFunction(full.log, std::nullopt, i);
  LogWindow window(full.console, full.state, full.log, full.data, full.runners);
  full.terminal.AddKey(keys::kAltD);  // the Delete button of every question
  for (auto _ : state) {
    // Queuing the answer and moving to the function are kept out of the time. Function 64 is the
    // middle one of 127, and its header line is looked up in each pass because the line used
    // before was deleted with its function.
    state.PauseTiming();
    full.terminal.AddKey(keys::kAltD);
    window.GotoLine(*full.log.Record(64).header_line);
    state.ResumeTiming();
    // The timed part takes the log from 127 functions to 126 and back, so the next pass finds it
    // equally full. It includes building the terms of the new function as well as rendering them.
    window.HandleKey(keys::kAltD, window.CurrentLine());
    AddFunction(full.log, static_cast<int>(state.range(0)));
  }
  state.counters["lines"] = full.log.display.Count();
}
BENCHMARK(BM_DeleteAndAddAFunction)->Arg(10)->Arg(100)->Unit(benchmark::kMicrosecond);

}  // namespace
