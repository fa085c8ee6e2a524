// The exact search for the fewest rows that cover every column of a set-cover problem, by the
// COIN-OR branch-and-cut solver. The search runs in a child process so that a stop request
// ends it at once (the child is killed) while every better cover it found on the way has
// already been handed over.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace zel {

struct CoverProblem {
  std::size_t column_count = 0;
  std::vector<std::vector<std::uint32_t>> rows;  // the columns each row covers
  std::vector<std::uint8_t> costs;               // per row: breaks ties between equal counts
};

struct CoverSearchResult {
  std::vector<std::uint32_t> best;  // rows of the best cover found, increasing; empty: none
  std::size_t lower_bound = 0;      // no cover has fewer rows
  bool proven = false;              // `best` has the fewest rows
  bool interrupted = false;         // the search child died (killed from outside, failed)
};

// Called about every 20 ms with the best count so far (0 while none) and the bound; answers
// true to stop the search and keep what was found.
using CoverSearchPoll = std::function<bool(std::size_t best, std::size_t lower_bound)>;

// Every column must be covered by some row. With a `known` cover the search looks only for
// better ones; when it proves there is none, the bound rises to the known count.
CoverSearchResult SearchMinimumCover(const CoverProblem& problem,
                                     std::chrono::milliseconds time_limit,
                                     const CoverSearchPoll& poll,
                                     const std::vector<std::uint32_t>& known = {});

// The solver's side, run in the search child: writes its reports to `fd` for `seconds` at
// most (see RunningCoverSearch).
void RunCoverSolver(int fd, const CoverProblem& problem, double seconds,
                    const std::vector<std::uint32_t>& known);

}  // namespace zel
