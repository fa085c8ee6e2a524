// Minimizing a truth table on the screen.
#include "minimize/minimization_screen.h"

#include "minimize/akers_function.h"
#include "minimize/akers_progress_window.h"
#include "minimize/chart_window.h"
#include "minimize/choose_configurations_dialog.h"
#include "minimize/minimization_error_window.h"
#include "minimize/prime_implicant_progress_window.h"
#include "model/function_record.h"

namespace zel {

// Runs the steps of a minimization and lets their result codes steer it. Run asks for the
// configurations, then RunMethod takes either Akers' method or the prime implicants followed by
// the chart. Any code but kOk ends the sequence, except kChartStuck, which leads on to the work by
// hand. The stuck chart travels between those two steps in stuck_ and is matched by the record's
// address, so both need the same record object.
MinimizationScreens::MinimizationScreens(Console& console, MinimizationSettings settings)
    : console_(console), settings_(std::move(settings)) {}

MinimizationScreens::~MinimizationScreens() = default;

ResultCode MinimizationScreens::ChooseConfigurations(FunctionRecord& record) {
  return zel::ChooseConfigurations(console_, record, record, settings_.help);
}

ResultCode MinimizationScreens::PrimeImplicants(FunctionRecord& record) {
  ResultCode result = kOk;
  {
    // The inner block destroys the progress window before ReportStop can open the error box.
    PrimeImplicantProgressWindow progress(console_);
    result = zel::PrimeImplicants(record, true, progress, settings_.scratch_parent);
    if (result != kOk) progress.ForgetTypedKeys();
  }
  ReportStop(result);
  return result;
}

ResultCode MinimizationScreens::ReduceChart(FunctionRecord& record) {
  // Drops the chart of an earlier run first, so that MinimizeByHand cannot pick it up after this
  // one.
  stuck_.reset();
  return MinimizeWithChartOnScreen(console_, record, settings_.order, settings_.help, stuck_,
                                   settings_.output_name, settings_.model_room);
}

ResultCode MinimizationScreens::MinimizeByHand(FunctionRecord& record) {
  // Only the chart that the last ReduceChart of this record left stuck can be finished.
  if (stuck_ == nullptr || &stuck_->Function() != &record) {
    // A chart of another record is given up here too, so a later call with that record is
    // cancelled as well.
    stuck_.reset();
    return kCancelled;
  }
  return zel::MinimizeByHand(console_, stuck_, settings_.help, settings_.output_name,
                             settings_.model_room);
}

ResultCode MinimizationScreens::MinimizeFast(FunctionRecord& record) {
  ResultCode result = kOk;
  {
    AkersProgressWindow window(console_);
    AkersOptions options;
    options.progress = &window;
    result = zel::MinimizeFast(record, options);
    if (result != kOk) window.ForgetTypedKeys();
  }
  ReportStop(result);
  return result;
}

void MinimizationScreens::ReportStop(ResultCode result) {
  // A cancelled run gets no error box.
  if (result != kOk && result != kCancelled) ShowMinimizationError(console_, result);
}

ResultCode MinimizationScreens::RunMethod(FunctionRecord& record) {
  if (record.algorithm == kAlgorithmAkers) return MinimizeFast(record);
  ResultCode result = PrimeImplicants(record);
  if (result != kOk) return result;
  result = ReduceChart(record);
  // The stuck code is replaced by the outcome of the work by hand: 2 from the chart becomes, say,
  // 0 or 303.
  if (result == kChartStuck) result = MinimizeByHand(record);
  return result;
}

ResultCode MinimizationScreens::Run(FunctionRecord& record) {
  const ResultCode chosen = ChooseConfigurations(record);
  if (chosen != kOk) return chosen;
  return RunMethod(record);
}

ResultCode RunMinimization(Console& console, FunctionRecord& record,
                           const MinimizationSettings& settings) {
  // The screens live for this call only, and a chart still stuck goes with them.
  MinimizationScreens screens(console, settings);
  return screens.Run(record);
}

}  // namespace zel
