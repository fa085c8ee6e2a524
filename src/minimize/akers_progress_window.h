// The progress window of Akers' method: the iteration and the terms remaining, the row or
// column being compared and the elapsed time, with Esc (or a click on "Esc") to cancel.
#pragma once

#include <cstdint>

#include "minimize/akers_progress.h"
#include "minimize/progress_escape_window.h"
#include "terminal/console.h"
#include "terminal/screen.h"

namespace zel {

class AkersProgressWindow : public AkersProgress {
 public:
  explicit AkersProgressWindow(Console& console);
  // Puts back what the window covered.
  ~AkersProgressWindow() override;
  AkersProgressWindow(const AkersProgressWindow&) = delete;
  AkersProgressWindow& operator=(const AkersProgressWindow&) = delete;

  void ShowSortingTerms(std::int32_t start_time) override;
  void ShowIteration(int iteration, int live_count) override;
  void ShowRow(int row) override;
  void ShowColumn(int variable) override;
  bool CancelRequested() override;
  // The run failed: keys typed ahead are dropped instead of given back.
  void ForgetTypedKeys() { escape_.ForgetKeptKeys(); }

 private:
  void Open();
  void ShowElapsed();

  Console& console_;
  ProgressEscapePoll escape_;
  SavedArea under_;
  bool open_ = false;
  std::int32_t start_ = 0;
  Attribute normal_ = 0x1F;
  Attribute highlight_ = 0x1E;
};

}  // namespace zel
