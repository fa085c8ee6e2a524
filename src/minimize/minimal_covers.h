// Every cover of a set-cover problem with the fewest rows (the minimal models of a chart), each
// with its total cost, within a time limit and until the caller asks to stop.
//
// Only reductions that keep every minimal cover are used: a row that alone covers a column is
// in all of them, a column whose rows all cover another makes that other one follow, and a
// row left covering nothing is in none. (Row dominance is not one of them: a dominated row
// belongs to other minimal covers.) What is left splits into independent parts, whose minimal
// covers combine freely: the count is the product of theirs, and the cheapest combinations are
// merged part by part. Each part gets its fewest rows from the minimum-cover search, then a
// branch and bound lists all of its covers of that size, each exactly once.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "minimize/cover_search.h"

namespace zel {

inline constexpr std::chrono::milliseconds kModelsTimeLimit{20000};
inline constexpr std::size_t kAllCovers = static_cast<std::size_t>(-1);

struct CostedCover {
  std::vector<std::uint32_t> rows;  // increasing
  unsigned cost = 0;                // the rows' costs added up

  friend bool operator==(const CostedCover&, const CostedCover&) = default;
};

struct MinimalCovers {
  bool complete = false;            // false only when some column has no row at all
  std::size_t rows = 0;             // rows in every cover listed
  bool rows_proven = false;         // no cover has fewer rows
  std::size_t lower_bound = 0;      // every cover has at least this many rows
  bool all_found = false;           // `count` is every cover of `rows` rows there is
  std::uint64_t count = 0;          // covers found (saturates at the largest value)
  std::vector<CostedCover> covers;  // the cheapest of them (at most `keep`), cheapest first
};

// Asked now and then with the fewest rows so far (0 while none), the bound on them, and the
// covers found; answers true to stop and keep what was found.
using MinimalCoversPoll =
    std::function<bool(std::size_t rows, std::size_t at_least, std::uint64_t covers)>;

MinimalCovers FindMinimalCovers(const CoverProblem& problem, std::size_t keep = kAllCovers,
                                std::chrono::milliseconds time_limit = kModelsTimeLimit,
                                const MinimalCoversPoll& poll = {});

}  // namespace zel
