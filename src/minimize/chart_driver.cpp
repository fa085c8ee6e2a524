// The chart driver.
#include "minimize/chart_driver.h"

namespace zel {

// The other keys leave the chart as it is; ReduceChart acts on them.
void ApplyChartKey(PrimeImplicantChart& chart, ChartKey key) {
  if (key == ChartKey::kSelectAll) chart.SelectAllPrimes();
  if (key == ChartKey::kSelectRemaining) chart.SelectRemainingPrimes();
}

ResultCode ReduceChart(PrimeImplicantChart& chart, ChartStepDisplay* display,
                       ReductionOrder order) {
  // Without a display the key starts as kFinish and is never replaced, which keeps the loop from
  // calling ShowStep on a null pointer.
  ChartKey key = display != nullptr ? display->ShowStep(chart) : ChartKey::kFinish;
  ApplyChartKey(chart, key);
  while (chart.State() == ChartState::kWorking && key != ChartKey::kCancel &&
         key != ChartKey::kTakeModels) {
    if (display != nullptr) display->ShowMinimizing();
    chart.ApplyPass(order);
    if (key != ChartKey::kFinish) {
      key = display->ShowStep(chart);
      ApplyChartKey(chart, key);
    }
  }
  // The key is tested before the state, so cancelling or taking models wins even on a stuck chart.
  if (key == ChartKey::kCancel) return kCancelled;
  if (key == ChartKey::kTakeModels) return kOk;
  if (chart.State() == ChartState::kStuck) return kChartStuck;
  return kOk;
}

}  // namespace zel
