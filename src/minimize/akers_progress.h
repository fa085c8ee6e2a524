// What Akers' method tells its progress window, and how it asks whether the user cancelled.
#pragma once

namespace zel {

// Implemented by the screen side; the algorithm holds no screen code. The calls are paced by
// elapsed time, so an implementation may draw on every call.
class AkersProgress {
 public:
  virtual ~AkersProgress() = default;

  // The run starts (its start time is now) and the lists are being built: "Sorting Terms...".
  virtual void ShowSortingTerms() = 0;
  // A new iteration of the outer loop with the number of live terms left after compaction.
  virtual void ShowIteration(int iteration, int live_count) = 0;
  // The live term being processed (1-based): "Comparing Row: ", with the elapsed time.
  virtual void ShowRow(int row) = 0;
  // The variable being scored by the global drop (1-based): "Comparing Column: ".
  virtual void ShowColumn(int variable) = 0;
  // True when a pending Esc key (or a left click on the "Esc" of the top-row hint) asks to
  // cancel; the run then stops with 303.
  virtual bool CancelRequested() = 0;
};

}  // namespace zel
