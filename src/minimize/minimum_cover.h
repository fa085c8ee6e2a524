// The fewest rows that cover every column of a set-cover problem (ties: the lowest total
// cost), within a time limit and until the caller asks to stop: proven, or the best cover
// found with a bound on how many rows any cover needs.
#pragma once

#include <chrono>
#include <cstddef>
#include <vector>

#include "minimize/cover_search.h"

namespace zel {

inline constexpr std::chrono::milliseconds kCoverTimeLimit{10000};

struct MinimumCover {
  bool complete = false;          // false only when some column has no row at all
  bool proven = false;            // no cover has fewer rows
  std::size_t lower_bound = 0;    // every cover has at least this many rows
  bool interrupted = false;       // the search child died: the search ended there
  std::vector<std::size_t> rows;  // the cover, increasing
};

// `poll` (may be empty) is asked now and then during the search, see CoverSearchPoll.
MinimumCover FindMinimumCover(const CoverProblem& problem,
                              std::chrono::milliseconds time_limit = kCoverTimeLimit,
                              const CoverSearchPoll& poll = {});

}  // namespace zel
