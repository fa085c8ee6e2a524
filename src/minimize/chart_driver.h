// Reduces the prime implicant chart pass by pass, showing it between passes when a step
// display is given, and acting on the key that ended each display.
#pragma once

#include "minimize/prime_implicant_chart.h"
#include "system/result_codes.h"

namespace zel {

// What ended a display of the chart.
enum class ChartKey {
  kContinue,         // F10: the next pass
  kFinish,           // F9: every pass without further display
  kCancel,           // Esc
  kSelectAll,        // Alt-A
  kSelectRemaining,  // Alt-R
  kTakeModels,       // All Minima: the models set aside in the chart are the solution
};

class ChartStepDisplay {
 public:
  virtual ~ChartStepDisplay() = default;
  // Shows the chart as at its current step and waits for one of the ending keys.
  virtual ChartKey ShowStep(const PrimeImplicantChart& chart) = 0;
  // A pass is about to run (" Minimizing...  " where the state label stands).
  virtual void ShowMinimizing() {}
};

// Applies a display's key to the chart: Alt-A and Alt-R take all or the remaining primes.
void ApplyChartKey(PrimeImplicantChart& chart, ChartKey key);

// Runs the passes of `order` until the chart is solved or stuck. Without a display it runs as if
// F9 was pressed at once. Returns 0 when solved (build the solution) or when the models were
// taken, 2 when stuck (finish by hand; the hand-remaining set is ready), 303 when cancelled.
ResultCode ReduceChart(PrimeImplicantChart& chart, ChartStepDisplay* display, ReductionOrder order);

}  // namespace zel
