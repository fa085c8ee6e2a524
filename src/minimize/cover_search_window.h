// The progress window of the minimum-cover search: the best cover found so far, the bound, the
// elapsed time; Esc (or a click on the hint's "Esc") ends the search and keeps the best cover.
#pragma once

#include <cstddef>
#include <cstdint>

#include "minimize/cover_search.h"
#include "minimize/progress_escape_window.h"
#include "terminal/console.h"
#include "terminal/screen.h"

namespace zel {

class CoverSearchWindow {
 public:
  explicit CoverSearchWindow(Console& console);
  // Puts back what the window covered.
  ~CoverSearchWindow();
  CoverSearchWindow(const CoverSearchWindow&) = delete;
  CoverSearchWindow& operator=(const CoverSearchWindow&) = delete;

  // Redraws the counts; true once the user asked to stop.
  bool Poll(std::size_t best, std::size_t at_least);
  CoverSearchPoll AsPoll() {
    return [this](std::size_t best, std::size_t at_least) { return Poll(best, at_least); };
  }

 private:
  Console& console_;
  SavedArea under_;
  std::int32_t start_ = 0;
  Attribute normal_ = 0x1F;
  Attribute highlight_ = 0x1E;
  ProgressEscapePoll escape_;
  bool stopped_ = false;
};

}  // namespace zel
