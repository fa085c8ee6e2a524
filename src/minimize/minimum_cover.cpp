// The minimum cover: the reductions that keep an optimum (rows every cover needs, rows no
// better than another, columns covered whenever another is), then a greedy cover and a bound
// of pairwise unrelated columns, then the exact search on what is left when those two differ.
#include "minimize/minimum_cover.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <queue>
#include <tuple>
#include <utility>

#include "minimize/column_set.h"
#include "minimize/cover_local_search.h"
#include "minimize/running_cover_search.h"

namespace zel {
namespace {

using Clock = std::chrono::steady_clock;

// Shrinks a covering problem first and searches only what remains. FindMinimumCover builds a
// Reduction, checks Feasible before Run, and copies the surviving rows and columns into a smaller,
// renumbered core. GreedyCover and DisjointColumnsBound give an upper and a lower limit on the
// core's row count, and SearchCore runs only when the two differ. Forced rows are kept apart until
// the end, so counts inside the core exclude them, while those given to the poll and the result
// include them.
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

  // Run relies on this: its rules do not take the last alive row from an alive column, so a column
  // that starts with a row keeps one while it is alive.
  bool Feasible() const {
    for (const ColumnSet& rows : rows_of_) {
      if (rows.None()) return false;
    }
    return true;
  }

  // One removal can expose another: dropping a dominated row may leave a column with a single row,
  // which the next round forces. The loop ends because a round that reports a change has removed a
  // row or a column.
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
      // Read afresh after each Force: if column 0 forces row 4 and row 4 also covers column 3,
      // column 3 is no longer alive when the loop reaches it.
      const ColumnSet rows = rows_of_[c].And(alive_rows_);
      if (rows.Count() != 1) continue;
      rows.ForEach([&](std::size_t r) { Force(r); });
      changed = true;
    }
    return changed;
  }

  // A row whose columns another row covers too, at no higher cost, can be replaced by it.
  bool RowDominance() {
    // Restricting once for the whole pass is enough because this rule removes rows and leaves
    // alive_columns_ alone.
    std::vector<ColumnSet> restricted(problem_.rows.size());
    std::vector<std::size_t> sizes(problem_.rows.size(), 0);
    alive_rows_.ForEach([&](std::size_t r) {
      restricted[r] = covers_[r].And(alive_columns_);
      sizes[r] = restricted[r].Count();
    });
    std::vector<std::size_t> column_rows(problem_.column_count, 0);
    // Not lowered as rows leave during the pass. The counts only choose which column's rows are
    // scanned, and any column of r would lead to the same dominators.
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
        // Cost must not rise: {1,2,3} at cost 5 does not displace {1,2} at cost 4, since that
        // could lose the cheapest cover of the same size.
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
      // Starts full and is cut by each row of column i to the columns they all share. If column 1
      // has two rows, covering {1,3,4} and {1,4}, column 4 remains and is dropped. A column
      // without alive rows would leave the set full and wipe out the others, which is why Feasible
      // comes first.
      ColumnSet within(problem_.column_count, true);
      rows.ForEach([&](std::size_t r) { within = within.And(restricted[r]); });
      const std::size_t count = rows.Count();
      // Being in this set means that the rows of i are a subset of the rows of j, so equal counts
      // are enough to prove equal sets.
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
  // These two stay as the constructor built them. The alive sets below say what is still in play,
  // and the rules intersect with them.
  std::vector<ColumnSet> covers_;
  std::vector<ColumnSet> rows_of_;
  ColumnSet alive_rows_;
  ColumnSet alive_columns_;
  std::vector<std::size_t> forced_;
};

// The cost does not follow changes to rows; whoever edits them recomputes it with CostOf.
struct Cover {
  std::vector<std::uint32_t> rows;
  unsigned cost = 0;
};

// Row count decides and cost breaks ties: 4 rows at cost 30 beat 5 rows at cost 10. An equal cover
// is not better, so the one already held stays.
bool Better(const Cover& a, const Cover& b) {
  return std::make_pair(a.rows.size(), a.cost) < std::make_pair(b.rows.size(), b.cost);
}

// For a problem with columns an empty list gives false, so a search that returns nothing cannot
// replace the cover at hand.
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
    // The queue yields the largest tuple, so cost is negated and the row stored as its distance
    // from the end: of 10 rows, row 3 becomes 7 and row 8 becomes 2, and the lower row wins a full
    // tie.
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
    // Queued gains are upper limits, because uncovered only shrinks. A row queued with 6 that now
    // gains 3 goes back if the next entry says 4; if it still ranks no lower than the next entry,
    // no other row can beat it.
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
    // Lowered at once so that two rows that make each other redundant do not both leave: a column
    // covered twice falls to 1 with the first, and the second stays.
    for (std::uint32_t c : problem.rows[r]) --times[c];
  }
  std::erase_if(cover.rows, [&](std::uint32_t r) { return dropped[r]; });
  std::sort(cover.rows.begin(), cover.rows.end());
  cover.cost = CostOf(problem, cover.rows);
  return cover;
}

// The Lagrangian bound of the relaxation (each row counting 1): a price u_c >= 0 per column gives
// sum(u) + sum over rows of min(0, 1 - the prices of its columns), a bound on every cover. The
// prices are raised by subgradient steps toward the relaxation's optimum; within a few hundred
// steps (milliseconds) the bound comes near the one the exact search's first relaxation gives,
// which on a dense chart takes that search seconds.
// `go_on` is asked about every 20 ms; false ends the steps.
std::size_t LagrangianBound(const CoverProblem& problem, std::size_t upper, Clock::time_point until,
                            const std::function<bool()>& go_on) {
  const std::size_t columns = problem.column_count;
  std::vector<double> price(columns, 0.0);
  std::vector<std::uint32_t> covering(columns, 0);
  for (const auto& row : problem.rows) {
    for (std::uint32_t c : row) ++covering[c];
  }
  for (std::size_t c = 0; c < columns; ++c) price[c] = covering[c] > 0 ? 1.0 / covering[c] : 0;
  double best = 0;
  double step = 1.0;
  int since_better = 0;
  std::vector<double> gradient(columns);
  Clock::time_point next_ask = Clock::now() + std::chrono::milliseconds(20);
  for (int k = 0; k < 2000; ++k) {
    const Clock::time_point now = Clock::now();
    if (now >= until) break;
    if (now >= next_ask) {
      next_ask = now + std::chrono::milliseconds(20);
      if (!go_on()) break;
    }
    double value = 0;
    for (double u : price) value += u;
    std::fill(gradient.begin(), gradient.end(), 1.0);
    for (const auto& row : problem.rows) {
      double reduced = 1.0;
      for (std::uint32_t c : row) reduced -= price[c];
      if (reduced < 0) {
        value += reduced;
        for (std::uint32_t c : row) gradient[c] -= 1.0;
      }
    }
    if (value > best + 1e-9) {
      best = value;
      since_better = 0;
    } else if (++since_better >= 20) {
      step /= 2;
      since_better = 0;
      if (step < 1e-4) break;
    }
    if (std::ceil(best - 1e-6) >= static_cast<double>(upper)) break;
    double norm = 0;
    for (std::size_t c = 0; c < columns; ++c) {
      if (price[c] <= 0 && gradient[c] < 0) gradient[c] = 0;
      norm += gradient[c] * gradient[c];
    }
    if (norm <= 0) break;
    const double t = step * (static_cast<double>(upper) - value) / norm;
    for (std::size_t c = 0; c < columns; ++c) price[c] = std::max(0.0, price[c] + t * gradient[c]);
  }
  // Rounding errors of the sums stay far below the margin.
  const double count = std::ceil(best - 1e-6);
  return count > 0 ? static_cast<std::size_t>(count) : 0;
}

// Columns no two of which share a row each need a row of their own.
std::size_t DisjointColumnsBound(const CoverProblem& problem) {
  std::vector<std::vector<std::uint32_t>> rows_of(problem.column_count);
  for (std::size_t r = 0; r < problem.rows.size(); ++r) {
    for (std::uint32_t c : problem.rows[r]) rows_of[c].push_back(static_cast<std::uint32_t>(r));
  }
  std::vector<std::uint32_t> order(problem.column_count);
  for (std::uint32_t c = 0; c < order.size(); ++c) order[c] = c;
  // Columns with few rows block fewer others. For columns with rows {2}, {0,1} and {1,2}, the
  // first two are counted and the third is blocked, giving 2; starting with {1,2} would give only
  // 1.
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

// The solver's own limit: it overshoots by a little (its checks are apart) and is stopped at
// the limit if need be, keeping what it sent; what it says at its own end (the bound of the
// root's cuts) is worth waiting for.
double SolverSeconds(std::chrono::milliseconds left) {
  return std::max(0.05, 0.9 * std::chrono::duration<double>(left).count() - 0.05);
}

// The exact search runs in its child for the whole time, from the start: its first relaxation
// bounds every cover at once and its root cuts raise the bound. Meanwhile the local search here
// improves the cover (measured on dense 12-variable charts it beats the exact search's own
// heuristics there), taking up any better cover the child sends; after the first half of the
// time a second exact search starts with the local search's cover as its cutoff, which prunes
// its tree. The search ends as soon as the bound meets the best cover: a chart that is proven
// at once takes no longer under a long limit than under a short one.
void SearchCore(const CoverProblem& core, Clock::time_point deadline, const CoverSearchPoll& poll,
                std::size_t forced, Cover& best, std::size_t& bound, bool& interrupted) {
  using std::chrono::milliseconds;
  const Clock::time_point start = Clock::now();
  const Clock::time_point cutoff_start = start + (deadline - start) / 2;
  const auto left = [&] {
    return std::chrono::duration_cast<milliseconds>(deadline - Clock::now());
  };
  RunningCoverSearch exact(core, SolverSeconds(left()));
  std::unique_ptr<RunningCoverSearch> cutoff;
  const auto take = [&](RunningCoverSearch& search) {
    search.Collect(milliseconds(0));
    const CoverSearchResult& searched = search.Result();
    bound = std::max(bound, searched.lower_bound);
    interrupted = interrupted || searched.interrupted;
    if (!searched.best.empty() && searched.best.size() <= best.rows.size() &&
        CoversAll(core, searched.best)) {
      Cover found{searched.best, CostOf(core, searched.best)};
      if (Better(found, best)) best = std::move(found);
    }
  };
  const auto take_all = [&] {
    take(exact);
    if (cutoff) take(*cutoff);
  };
  bool stopped = false;
  const auto settled = [&] { return stopped || interrupted || bound >= best.rows.size(); };
  const auto ask = [&](std::size_t found) {
    const std::size_t shown = found == 0 ? best.rows.size() : std::min(found, best.rows.size());
    stopped = stopped || (poll && poll(forced + shown, forced + bound));
  };
  // Asked by the local search about every 20 ms with its count: true to end it (settled, or the
  // child sent a better cover to go on from).
  const CoverSearchPoll counted = [&](std::size_t found, std::size_t) {
    take_all();
    if (!cutoff && Clock::now() >= cutoff_start && left() > milliseconds(300)) {
      cutoff = std::make_unique<RunningCoverSearch>(core, SolverSeconds(left()), best.rows);
    }
    ask(found);
    return settled() || bound >= found || best.rows.size() < found;
  };
  // While the child solves its first relaxation: the Lagrangian bound, for a short time that
  // does not grow with the limit.
  if (!settled()) {
    const Clock::time_point until = Clock::now() + std::min(milliseconds(120), left() / 8);
    const std::size_t lagrangian = LagrangianBound(core, best.rows.size(), until, [&] {
      take_all();
      ask(0);
      return !settled();
    });
    bound = std::max(bound, lagrangian);
  }
  // The local search goes on until the deadline, unless settled; it starts again from a better
  // cover that a child sent.
  while (!settled() && left() > milliseconds(40)) {
    Cover improved = best;
    ImproveCover(core, improved.rows, deadline - milliseconds(40), bound, counted);
    improved.cost = CostOf(core, improved.rows);
    if (CoversAll(core, improved.rows) && Better(improved, best)) best = std::move(improved);
    take_all();
  }
  // What the children finish writing while they are stopped still counts.
  exact.Stop();
  if (cutoff) cutoff->Stop();
  take_all();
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
