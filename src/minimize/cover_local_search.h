// A local search that makes a set cover smaller: a row is swapped in, the chosen rows it makes
// unneeded go, what is left uncovered is covered greedily again, and redundant rows leave; a
// move is kept when the cover is no larger. On large charts it finds in a second covers that
// the exact search would need far longer for, and gives that search a cutoff.
#pragma once

#include <chrono>
#include <cstdint>
#include <vector>

#include "minimize/cover_search.h"

namespace zel {

// `cover` must cover every column; it is replaced by a cover with no more rows (and, at equal
// count, no higher cost). Runs until `deadline` or until `poll` asks to stop (asked about every
// 20 ms with the current count and `lower_bound`), or until the count reaches `lower_bound`.
void ImproveCover(const CoverProblem& problem, std::vector<std::uint32_t>& cover,
                  std::chrono::steady_clock::time_point deadline, std::size_t lower_bound,
                  const CoverSearchPoll& poll);

}  // namespace zel
