// The progress window of the minimum-cover search: the best cover found so far, the bound, the
// elapsed time; Esc (or a click on the hint's "Esc") ends the search and keeps the best cover.
// When the search has ended the window shows its final figures and why it ended, and stays
// until Enter or Esc takes the user back to the chart.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "minimize/cover_search.h"
#include "terminal/console.h"
#include "ui/progress_frame.h"

namespace zel {

// Where the search windows stand (the minimum cover's and All Minima's) and their box: the
// frame, the title and the Esc hint.
inline constexpr int kSearchWindowLeft = 19;
inline constexpr int kSearchWindowRight = 61;
inline constexpr int kSearchWindowTop = 9;
inline constexpr int kSearchWindowBottom = 16;
ProgressBox SearchWindowBox(std::string_view title);

// Why a search ended.
enum class CoverSearchEnd { kProven, kStopped, kTimeLimit, kInterrupted };

class CoverSearchWindow {
 public:
  explicit CoverSearchWindow(Console& console);

  // Redraws the counts; true once the user asked to stop.
  bool Poll(std::size_t best, std::size_t at_least);
  CoverSearchPoll AsPoll() {
    return [this](std::size_t best, std::size_t at_least) { return Poll(best, at_least); };
  }
  bool StopRequested() const { return stopped_; }

  // The final figures and why the search ended (kStopped when the user stopped it, else
  // `end`); waits for Enter or Esc (or a click on either in a hint).
  void ShowEnd(std::size_t best, std::size_t at_least, CoverSearchEnd end);

 private:
  void DrawFigures(std::size_t best, std::size_t at_least);

  ProgressFrame frame_;  // puts back what the window covered
  std::int32_t start_ = 0;
  bool stopped_ = false;
};

}  // namespace zel
