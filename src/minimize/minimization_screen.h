// Minimizing a truth table on the screen: choosing the configurations, then the chosen method
// with its progress window — Quine-McCluskey, the prime implicant chart and, when the chart is
// stuck, minimization by hand; or Akers' method. The log's Minimize command calls it.
#pragma once

#include <memory>
#include <string>

#include "minimize/exact_minimization.h"
#include "system/result_codes.h"
#include "terminal/console.h"
#include "truthtable/file_type_dialog.h"

namespace zel {

struct FunctionRecord;

struct MinimizationSettings {
  // A pass of the chart: rule R then E by default, E, C, then L with the /T switch.
  ReductionOrder order = ReductionOrder::kRowsThenEssentials;
  ShowHelpTopic help;
  // Where the scratch directory of a large prime implicant search is made (empty: the
  // system's temporary directory).
  std::string scratch_parent;
  // The name the chart windows' Save proposes and takes back (the program's output name);
  // none: each window keeps its own.
  std::string* output_name = nullptr;
  // All Minima adds its models beyond the first to the log: room for this many functions.
  std::size_t model_room = kModelsAddedAtOnce;
};

// One minimization at a time; each step answers with the code the log acts on.
class MinimizationScreens {
 public:
  MinimizationScreens(Console& console, MinimizationSettings settings);
  ~MinimizationScreens();
  MinimizationScreens(const MinimizationScreens&) = delete;
  MinimizationScreens& operator=(const MinimizationScreens&) = delete;

  // `record` is the new function with a full copy of the truth table's model and output
  // codes. 0: go on with the chosen method; 303: cancelled.
  ResultCode ChooseConfigurations(FunctionRecord& record);
  // Every prime implicant into the term list, with the progress window: 0, 303, 301 or the
  // DOS error of a spill file (the last two shown in an error box first).
  ResultCode PrimeImplicants(FunctionRecord& record);
  // The chart over the primes: 0 solved (the solution is in the term list), 2 stuck (go on by
  // hand), 303 cancelled.
  ResultCode ReduceChart(FunctionRecord& record);
  // Completes the cover of the chart that got stuck: 0 or 303.
  ResultCode MinimizeByHand(FunctionRecord& record);
  // Akers' method with its progress window: 0, 301 (shown in an error box first) or 303.
  ResultCode MinimizeFast(FunctionRecord& record);

  void SetModelRoom(std::size_t functions) { settings_.model_room = functions; }

  // The method the record was given: Quine-McCluskey, the chart, by hand when stuck; or Akers.
  ResultCode RunMethod(FunctionRecord& record);
  // ChooseConfigurations, then RunMethod.
  ResultCode Run(FunctionRecord& record);

 private:
  // A method that stopped on its own says why before the log drops the function.
  void ReportStop(ResultCode result);

  Console& console_;
  MinimizationSettings settings_;
  std::unique_ptr<ExactChart> stuck_;
};

// Choosing the configurations and minimizing `record` (the log's new function holding a full
// copy of the truth table's model). 0: the record holds the solution; otherwise the code the
// log drops it on (303 cancelled, 301 memory, a spill file's DOS error).
ResultCode RunMinimization(Console& console, FunctionRecord& record,
                           const MinimizationSettings& settings = {});

}  // namespace zel
