// The progress window of Akers' method: the iteration and the terms remaining, the row or
// column being compared and the elapsed time, with Esc (or a click on "Esc") to cancel.
#pragma once

#include <cstdint>

#include "minimize/akers_progress.h"
#include "terminal/console.h"
#include "ui/progress_frame.h"

namespace zel {

class AkersProgressWindow : public AkersProgress {
 public:
  explicit AkersProgressWindow(Console& console);

  void ShowSortingTerms(std::int32_t start_time) override;
  void ShowIteration(int iteration, int live_count) override;
  void ShowRow(int row) override;
  void ShowColumn(int variable) override;
  bool CancelRequested() override;
  // The run failed: keys typed ahead are dropped instead of given back.
  void ForgetTypedKeys() { frame_.ForgetTypedKeys(); }

 private:
  void Open();
  void ShowElapsed();

  ProgressFrame frame_;  // puts back what the window covered
  std::int32_t start_ = 0;
};

}  // namespace zel
