// The progress window of All Minima: the fewest primes found so far, the bound, the models
// found and the elapsed time; Esc (or a click on the hint's "Esc") ends the search and keeps
// what was found.
#pragma once

#include <cstddef>
#include <cstdint>

#include "minimize/minimal_covers.h"
#include "terminal/console.h"
#include "ui/progress_frame.h"

namespace zel {

class AllMinimaWindow {
 public:
  explicit AllMinimaWindow(Console& console);

  // Redraws the counts; true once the user asked to stop.
  bool Poll(std::size_t primes, std::size_t at_least, std::uint64_t models);
  MinimalCoversPoll AsPoll() {
    return [this](std::size_t primes, std::size_t at_least, std::uint64_t models) {
      return Poll(primes, at_least, models);
    };
  }

 private:
  ProgressFrame frame_;  // puts back what the window covered
  std::int32_t start_ = 0;
  bool stopped_ = false;
};

}  // namespace zel
