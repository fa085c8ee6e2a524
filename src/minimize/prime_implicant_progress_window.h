// The progress window of the prime implicant search, and its Esc: iteration, terms and
// compared counts, the work in hand and, above 6 variables, the elapsed time.
#pragma once

#include <cstdint>

#include "minimize/prime_implicant_progress.h"
#include "terminal/console.h"
#include "ui/progress_frame.h"

namespace zel {

class PrimeImplicantProgressWindow : public PrimeImplicantProgress {
 public:
  explicit PrimeImplicantProgressWindow(Console& console);

  void Open(int variables) override;
  void ShowCounters(int iteration, std::uint32_t terms, bool arrow_up,
                    std::uint32_t compared) override;
  void ShowCompared(std::uint32_t compared) override;
  void ShowActivity(PrimeImplicantActivity activity) override;
  // A pending Esc, or a left click on the "Esc" of the top row's hint. Other keys typed
  // meanwhile are kept for the screen that follows (the chart's F10, F9).
  bool CancelRequested() override;
  // After a failure: the kept keys must not answer the error box.
  void ForgetTypedKeys() { frame_.ForgetTypedKeys(); }

 private:
  ProgressFrame frame_;  // puts back what the window covered
  int variables_ = 0;
  std::int32_t start_ = 0;
};

}  // namespace zel
