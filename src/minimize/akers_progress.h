// What Akers' method tells its progress window, and how it asks whether the user cancelled.
#pragma once

#include <cstdint>

namespace zel {

// Implemented by the screen side; the algorithm holds no screen code. Rows, columns, the
// iteration line and the cancel poll come at a rate limited by elapsed time, so an
// implementation may redraw (with the elapsed time) and read the keyboard on every call.
class AkersProgress {
 public:
  virtual ~AkersProgress() = default;

  // The run starts at `start_time` (seconds since midnight, for ElapsedTimeText) and the
  // lists are being built: "Sorting Terms...".
  virtual void ShowSortingTerms(std::int32_t /*start_time*/) {}
  // An iteration of the outer loop and the number of live terms left after compaction:
  // "Iteration:" and "Terms Remaining:".
  virtual void ShowIteration(int /*iteration*/, int /*live_count*/) {}
  // The live term being processed (1-based): "Comparing Row: ".
  virtual void ShowRow(int /*row*/) {}
  // The variable being scored by the global drop (1-based): "Comparing Column: ".
  virtual void ShowColumn(int /*variable*/) {}
  // True when a pending Esc key, or a left click on the "Esc" of the top-row hint, asks to
  // cancel; the run then stops with 303.
  virtual bool CancelRequested() { return false; }
};

}  // namespace zel
