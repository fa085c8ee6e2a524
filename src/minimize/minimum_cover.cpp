// The minimum cover: the reductions that keep an optimum (rows every cover needs, rows no
// better than another, columns covered whenever another is), then a greedy cover and a bound
// of pairwise unrelated columns, then the exact search on what is left when those two differ.
#include "minimize/minimum_cover.h"

#include <algorithm>
#include <queue>
#include <tuple>
#include <utility>

#include "minimize/column_set.h"
#include "minimize/cover_local_search.h"

namespace zel {
namespace {

using Clock = std::chrono::steady_clock;

class Reduction {
 public:
  explicit Reduction(const CoverProblem& problem)
      : problem_(problem),
        alive_rows_(problem.rows.size(), true),
        alive_columns_(problem.column_count, true) {
    covers_.assign(problem.rows.size(), ColumnSet(problem.column_count));
    rows_of_.assign(problem.column_count, ColumnSet(problem.rows.size()));
    for (std::size_t r = 0; r < problem.rows.size(); ++r) {
      for (std::uint32_t c : problem.rows[r]) {
        covers_[r].Set(c);
        rows_of_[c].Set(r);
      }
    }
  }

  bool Feasible() const {
    for (const ColumnSet& rows : rows_of_) {
      if (rows.None()) return false;
    }
    return true;
  }

  void Run() {
    bool changed = true;
    while (changed && alive_columns_.Count() > 0) {
      changed = Essentials();
      changed = RowDominance() || changed;
      changed = ColumnDominance() || changed;
    }
  }

  const std::vector<std::size_t>& Forced() const { return forced_; }
  const ColumnSet& AliveRows() const { return alive_rows_; }
  const ColumnSet& AliveColumns() const { return alive_columns_; }
  const ColumnSet& CoverOf(std::size_t row) const { return covers_[row]; }

 private:
  std::size_t AliveRowCount(std::size_t column) const {
    return rows_of_[column].And(alive_rows_).Count();
  }

  void Force(std::size_t row) {
    alive_rows_.Reset(row);
    forced_.push_back(row);
    covers_[row].ForEach([&](std::size_t c) { alive_columns_.Reset(c); });
  }

  // A column with one row left: that row is in every cover.
  bool Essentials() {
    bool changed = false;
    for (std::size_t c = 0; c < problem_.column_count; ++c) {
      if (!alive_columns_.Test(c)) continue;
      const ColumnSet rows = rows_of_[c].And(alive_rows_);
      if (rows.Count() != 1) continue;
      rows.ForEach([&](std::size_t r) { Force(r); });
      changed = true;
    }
    return changed;
  }

  // A row whose columns another row covers too, at no higher cost, can be replaced by it.
  bool RowDominance() {
    std::vector<ColumnSet> restricted(problem_.rows.size());
    std::vector<std::size_t> sizes(problem_.rows.size(), 0);
    alive_rows_.ForEach([&](std::size_t r) {
      restricted[r] = covers_[r].And(alive_columns_);
      sizes[r] = restricted[r].Count();
    });
    std::vector<std::size_t> column_rows(problem_.column_count, 0);
    alive_columns_.ForEach([&](std::size_t c) { column_rows[c] = AliveRowCount(c); });
    bool changed = false;
    const auto cost = [&](std::size_t r) { return problem_.costs[r]; };
    for (std::size_t r = 0; r < problem_.rows.size(); ++r) {
      if (!alive_rows_.Test(r)) continue;
      if (sizes[r] == 0) {
        alive_rows_.Reset(r);
        changed = true;
        continue;
      }
      // Any row containing r covers r's rarest column.
      std::size_t rarest = 0;
      std::size_t fewest = static_cast<std::size_t>(-1);
      restricted[r].ForEach([&](std::size_t c) {
        if (column_rows[c] < fewest) {
          fewest = column_rows[c];
          rarest = c;
        }
      });
      bool dominated = false;
      rows_of_[rarest].ForEach([&](std::size_t s) {
        if (dominated || s == r || !alive_rows_.Test(s) || sizes[s] < sizes[r]) return;
        if (cost(s) > cost(r) || !restricted[r].SubsetOf(restricted[s])) return;
        // Equal rows of equal cost: the first stays.
        if (sizes[s] == sizes[r] && cost(s) == cost(r) && s > r) return;
        dominated = true;
      });
      if (dominated) {
        alive_rows_.Reset(r);
        changed = true;
      }
    }
    return changed;
  }

  // A column whose rows all cover another column: covering it covers the other.
  bool ColumnDominance() {
    std::vector<ColumnSet> restricted(problem_.rows.size());
    alive_rows_.ForEach([&](std::size_t r) { restricted[r] = covers_[r].And(alive_columns_); });
    bool changed = false;
    for (std::size_t i = 0; i < problem_.column_count; ++i) {
      if (!alive_columns_.Test(i)) continue;
      const ColumnSet rows = rows_of_[i].And(alive_rows_);
      ColumnSet within(problem_.column_count, true);
      rows.ForEach([&](std::size_t r) { within = within.And(restricted[r]); });
      const std::size_t count = rows.Count();
      within.ForEach([&](std::size_t j) {
        if (j == i || !alive_columns_.Test(j)) return;
        // Equal row sets: the first column stays.
        if (j < i && AliveRowCount(j) == count) return;
        alive_columns_.Reset(j);
        changed = true;
      });
    }
    return changed;
  }

  const CoverProblem& problem_;
  std::vector<ColumnSet> covers_;
  std::vector<ColumnSet> rows_of_;
  ColumnSet alive_rows_;
  ColumnSet alive_columns_;
  std::vector<std::size_t> forced_;
};

struct Cover {
  std::vector<std::uint32_t> rows;
  unsigned cost = 0;
};

bool Better(const Cover& a, const Cover& b) {
  return std::make_pair(a.rows.size(), a.cost) < std::make_pair(b.rows.size(), b.cost);
}

bool CoversAll(const CoverProblem& problem, const std::vector<std::uint32_t>& rows) {
  ColumnSet covered(problem.column_count);
  for (std::uint32_t r : rows) {
    if (r >= problem.rows.size()) return false;
    for (std::uint32_t c : problem.rows[r]) covered.Set(c);
  }
  return covered.Count() == problem.column_count;
}

unsigned CostOf(const CoverProblem& problem, const std::vector<std::uint32_t>& rows) {
  unsigned cost = 0;
  for (std::uint32_t r : rows) cost += problem.costs[r];
  return cost;
}

// Most new columns first (then the lowest cost), lazily re-evaluated; then rows made
// redundant by later ones leave, the costliest first.
Cover GreedyCover(const CoverProblem& problem) {
  std::vector<ColumnSet> covers(problem.rows.size(), ColumnSet(problem.column_count));
  for (std::size_t r = 0; r < problem.rows.size(); ++r) {
    for (std::uint32_t c : problem.rows[r]) covers[r].Set(c);
  }
  ColumnSet uncovered(problem.column_count, true);
  using Entry = std::tuple<std::size_t, int, std::size_t>;  // gain, -cost, -row
  std::priority_queue<Entry> queue;
  const auto entry = [&](std::size_t r, std::size_t gain) {
    return Entry{gain, -static_cast<int>(problem.costs[r]), problem.rows.size() - r};
  };
  for (std::size_t r = 0; r < problem.rows.size(); ++r) {
    queue.push(entry(r, problem.rows[r].size()));
  }
  Cover cover;
  while (!uncovered.None() && !queue.empty()) {
    const Entry top = queue.top();
    queue.pop();
    const std::size_t r = problem.rows.size() - std::get<2>(top);
    const std::size_t gain = covers[r].And(uncovered).Count();
    if (gain == 0) continue;
    if (!queue.empty() && entry(r, gain) < queue.top()) {
      queue.push(entry(r, gain));
      continue;
    }
    cover.rows.push_back(static_cast<std::uint32_t>(r));
    covers[r].ForEach([&](std::size_t c) { uncovered.Reset(c); });
  }
  std::vector<int> times(problem.column_count, 0);
  for (std::uint32_t r : cover.rows) {
    for (std::uint32_t c : problem.rows[r]) ++times[c];
  }
  std::vector<std::uint32_t> order = cover.rows;
  std::stable_sort(order.begin(), order.end(), [&](std::uint32_t a, std::uint32_t b) {
    return problem.costs[a] > problem.costs[b];
  });
  std::vector<bool> dropped(problem.rows.size(), false);
  for (std::uint32_t r : order) {
    const bool redundant = std::all_of(problem.rows[r].begin(), problem.rows[r].end(),
                                       [&](std::uint32_t c) { return times[c] > 1; });
    if (!redundant) continue;
    dropped[r] = true;
    for (std::uint32_t c : problem.rows[r]) --times[c];
  }
  std::erase_if(cover.rows, [&](std::uint32_t r) { return dropped[r]; });
  std::sort(cover.rows.begin(), cover.rows.end());
  cover.cost = CostOf(problem, cover.rows);
  return cover;
}

// Columns no two of which share a row each need a row of their own.
std::size_t DisjointColumnsBound(const CoverProblem& problem) {
  std::vector<std::vector<std::uint32_t>> rows_of(problem.column_count);
  for (std::size_t r = 0; r < problem.rows.size(); ++r) {
    for (std::uint32_t c : problem.rows[r]) rows_of[c].push_back(static_cast<std::uint32_t>(r));
  }
  std::vector<std::uint32_t> order(problem.column_count);
  for (std::uint32_t c = 0; c < order.size(); ++c) order[c] = c;
  std::stable_sort(order.begin(), order.end(), [&](std::uint32_t a, std::uint32_t b) {
    return rows_of[a].size() < rows_of[b].size();
  });
  std::vector<bool> used(problem.rows.size(), false);
  std::size_t bound = 0;
  for (std::uint32_t c : order) {
    if (std::any_of(rows_of[c].begin(), rows_of[c].end(),
                    [&](std::uint32_t r) { return used[r]; })) {
      continue;
    }
    ++bound;
    for (std::uint32_t r : rows_of[c]) used[r] = true;
  }
  return bound;
}

// A short exact search (a tenth of the time) settles the charts that are easy for it; then the
// local search improves the cover (measured on dense 12-variable charts it beats the exact
// search's own heuristics there), and the exact search goes on with that cover as its cutoff
// for the rest of the time, raising the bound.
void SearchCore(const CoverProblem& core, Clock::time_point deadline, const CoverSearchPoll& poll,
                std::size_t forced, Cover& best, std::size_t& bound, bool& interrupted) {
  using std::chrono::milliseconds;
  bool stopped = false;
  const CoverSearchPoll counted = [&](std::size_t found, std::size_t at_least) {
    const std::size_t shown = found == 0 ? best.rows.size() : std::min(found, best.rows.size());
    stopped = stopped || (poll && poll(forced + shown, forced + std::max(bound, at_least)));
    return stopped;
  };
  const auto left = [&] {
    return std::chrono::duration_cast<milliseconds>(deadline - Clock::now());
  };
  const auto take = [&](const CoverSearchResult& searched) {
    bound = std::max(bound, searched.lower_bound);
    interrupted = interrupted || searched.interrupted;
    if (CoversAll(core, searched.best)) {
      Cover found{searched.best, CostOf(core, searched.best)};
      if (Better(found, best)) best = std::move(found);
    }
  };
  const milliseconds total = left();
  take(SearchMinimumCover(core, std::max(std::min(left(), total / 10), milliseconds(50)), counted));
  if (stopped || interrupted || bound >= best.rows.size() || left() <= milliseconds(100)) return;
  Cover improved = best;
  ImproveCover(core, improved.rows, Clock::now() + total * 45 / 100, bound, counted);
  improved.cost = CostOf(core, improved.rows);
  if (CoversAll(core, improved.rows) && Better(improved, best)) best = std::move(improved);
  if (stopped || bound >= best.rows.size() || left() <= milliseconds(100)) return;
  take(SearchMinimumCover(core, left(), counted, best.rows));
}

}  // namespace

MinimumCover FindMinimumCover(const CoverProblem& problem, std::chrono::milliseconds time_limit,
                              const CoverSearchPoll& poll) {
  const Clock::time_point start = Clock::now();
  MinimumCover result;
  Reduction reduction(problem);
  if (!reduction.Feasible()) return result;
  result.complete = true;
  reduction.Run();

  // What the reductions leave, renumbered.
  CoverProblem core;
  std::vector<std::size_t> core_row;
  std::vector<std::uint32_t> core_column(problem.column_count, 0);
  reduction.AliveColumns().ForEach(
      [&](std::size_t c) { core_column[c] = static_cast<std::uint32_t>(core.column_count++); });
  reduction.AliveRows().ForEach([&](std::size_t r) {
    std::vector<std::uint32_t> columns;
    reduction.CoverOf(r).And(reduction.AliveColumns()).ForEach([&](std::size_t c) {
      columns.push_back(core_column[c]);
    });
    if (columns.empty()) return;
    core.rows.push_back(std::move(columns));
    core.costs.push_back(problem.costs[r]);
    core_row.push_back(r);
  });

  const std::size_t forced = reduction.Forced().size();
  Cover best;
  std::size_t bound = 0;
  if (core.column_count > 0) {
    best = GreedyCover(core);
    bound = DisjointColumnsBound(core);
    if (bound < best.rows.size()) {
      SearchCore(core, start + time_limit, poll, forced, best, bound, result.interrupted);
    }
  }
  result.rows = reduction.Forced();
  for (std::uint32_t r : best.rows) result.rows.push_back(core_row[r]);
  std::sort(result.rows.begin(), result.rows.end());
  result.lower_bound = forced + std::min(bound, best.rows.size());
  result.proven = bound >= best.rows.size();
  return result;
}

}  // namespace zel
