// The local search on set covers.
#include "minimize/cover_local_search.h"

#include <algorithm>

namespace zel {
namespace {

using Clock = std::chrono::steady_clock;

// splitmix64: fixed, so that a chart gives the same cover on every run.
class Random {
 public:
  std::uint64_t Next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  // A number from 0 to bound - 1; `bound` must not be 0, as it is the divisor.
  std::size_t Below(std::size_t bound) { return static_cast<std::size_t>(Next() % bound); }

 private:
  std::uint64_t state_ = 20;
};

using RowsOfColumns = std::vector<std::vector<std::uint32_t>>;

// Inverts the problem: for each column, the rows that cover it, in increasing order.
RowsOfColumns RowsOf(const CoverProblem& problem) {
  RowsOfColumns rows_of(problem.column_count);
  for (std::size_t r = 0; r < problem.rows.size(); ++r) {
    for (std::uint32_t c : problem.rows[r]) rows_of[c].push_back(static_cast<std::uint32_t>(r));
  }
  return rows_of;
}

// The chosen rows and how often each column is covered; cheap to copy, so that a move that
// makes the cover worse is undone by copying back.
class CoverState {
 public:
  CoverState(const CoverProblem& problem, const RowsOfColumns& rows_of)
      : problem_(&problem),
        rows_of_(&rows_of),
        chosen_(problem.rows.size(), false),
        times_(problem.column_count, 0) {}

  // The row must not be chosen yet, and for Remove it must be; neither checks, and a repeated call
  // would spoil the counts and the cost.
  void Add(std::uint32_t r) {
    chosen_[r] = true;
    ++count_;
    cost_ += problem_->costs[r];
    for (std::uint32_t c : problem_->rows[r]) ++times_[c];
  }
  void Remove(std::uint32_t r) {
    chosen_[r] = false;
    --count_;
    cost_ -= problem_->costs[r];
    for (std::uint32_t c : problem_->rows[r]) --times_[c];
  }
  // Meant for a chosen row: its own cover counts once, so more than 1 means that another chosen
  // row covers the column too.
  bool Redundant(std::uint32_t r) const {
    return std::all_of(problem_->rows[r].begin(), problem_->rows[r].end(),
                       [&](std::uint32_t c) { return times_[c] > 1; });
  }
  // Adds `in`, takes out every chosen row it leaves redundant, covers the columns left open
  // by the most open columns per row (then the lowest cost), then drops redundant rows.
  void Move(std::uint32_t in, Random& random, std::vector<std::uint32_t>& touched) {
    // Added first, so that its columns stay covered while its neighbours are removed and do not
    // land in `open`.
    Add(in);
    touched.clear();
    for (std::uint32_t c : problem_->rows[in]) {
      for (std::uint32_t r : (*rows_of_)[c]) {
        if (chosen_[r] && r != in) touched.push_back(r);
      }
    }
    // A row that shares several columns with `in` was collected several times, and Remove must run
    // once for each row.
    std::sort(touched.begin(), touched.end());
    touched.erase(std::unique(touched.begin(), touched.end()), touched.end());
    std::vector<std::uint32_t> open;
    // Takes out every chosen row that shares a column with `in`, whether or not it is redundant;
    // the repair below may bring some of them back.
    for (std::uint32_t r : touched) {
      Remove(r);
      for (std::uint32_t c : problem_->rows[r]) {
        if (times_[c] == 0) open.push_back(c);
      }
    }
    while (!open.empty()) {
      const std::size_t pick = random.Below(open.size());
      const std::uint32_t column = open[pick];
      // Fills the gap with the last entry, so that removal needs no shifting; the order does not
      // matter as picks are random.
      open[pick] = open.back();
      open.pop_back();
      // A row added for an earlier column may have covered this one as well.
      if (times_[column] > 0) continue;
      std::uint32_t best = (*rows_of_)[column].front();
      // Each row in this list gains at least 1, the open column itself, so the first one always
      // replaces the starting value. No row here can be chosen already, since the column is
      // uncovered, which makes Add valid.
      std::size_t best_gain = 0;
      for (std::uint32_t r : (*rows_of_)[column]) {
        std::size_t gain = 0;
        for (std::uint32_t c : problem_->rows[r]) gain += times_[c] == 0 ? 1 : 0;
        if (gain > best_gain || (gain == best_gain && problem_->costs[r] < problem_->costs[best])) {
          best = r;
          best_gain = gain;
        }
      }
      Add(best);
    }
    // Each Remove updates the counts before the next test, so two rows that back each other up are
    // not both dropped.
    for (std::uint32_t r : touched) {
      if (chosen_[r] && Redundant(r)) Remove(r);
    }
    std::vector<std::uint32_t> near;
    for (std::uint32_t c : problem_->rows[in]) {
      for (std::uint32_t r : (*rows_of_)[c]) {
        if (chosen_[r]) near.push_back(r);
      }
    }
    std::sort(near.begin(), near.end());
    near.erase(std::unique(near.begin(), near.end()), near.end());
    // The dearest rows are tried first, with equal costs in row order. `in` is among them and can
    // itself be dropped.
    std::stable_sort(near.begin(), near.end(), [&](std::uint32_t a, std::uint32_t b) {
      return problem_->costs[a] > problem_->costs[b];
    });
    for (std::uint32_t r : near) {
      if (chosen_[r] && Redundant(r)) Remove(r);
    }
  }

  bool Chosen(std::uint32_t r) const { return chosen_[r]; }
  std::size_t Count() const { return count_; }
  unsigned Cost() const { return cost_; }
  std::vector<std::uint32_t> Rows() const {
    std::vector<std::uint32_t> rows;
    for (std::size_t r = 0; r < chosen_.size(); ++r) {
      if (chosen_[r]) rows.push_back(static_cast<std::uint32_t>(r));
    }
    return rows;
  }

 private:
  const CoverProblem* problem_;
  const RowsOfColumns* rows_of_;
  std::vector<bool> chosen_;
  std::vector<int> times_;
  std::size_t count_ = 0;
  unsigned cost_ = 0;
};

}  // namespace

// Rewrites `cover` only when a better one is found, so it holds the best result whenever the
// search stops. The rows passed in must be distinct and should cover every column, since a move
// repairs only the columns it opens itself.
void ImproveCover(const CoverProblem& problem, std::vector<std::uint32_t>& cover,
                  Clock::time_point deadline, std::size_t lower_bound,
                  const CoverSearchPoll& poll) {
  if (cover.size() <= lower_bound || problem.rows.empty()) return;
  const RowsOfColumns rows_of = RowsOf(problem);
  CoverState state(problem, rows_of);
  for (std::uint32_t r : cover) state.Add(r);
  CoverState saved = state;
  std::size_t best_count = state.Count();
  unsigned best_cost = state.Cost();
  Random random;
  std::vector<std::uint32_t> touched;
  Clock::time_point next_poll = Clock::now();
  for (std::uint64_t step = 0;; ++step) {
    // The clock is read on every 16th step, and the poll is called at most once per 20 ms, first
    // at step 0. A true answer from it ends the search.
    if ((step & 15) == 0) {
      const Clock::time_point now = Clock::now();
      if (now >= deadline) break;
      if (now >= next_poll) {
        next_poll = now + std::chrono::milliseconds(20);
        if (poll && poll(best_count, lower_bound)) break;
      }
    }
    // A row not chosen, found through a random column so that busy columns come up more.
    const std::uint32_t column = static_cast<std::uint32_t>(random.Below(problem.column_count));
    const auto& rows = rows_of[column];
    // Needs at least one row for every column, because Below cannot take 0.
    const std::uint32_t in = rows[random.Below(rows.size())];
    if (state.Chosen(in)) continue;
    saved = state;
    state.Move(in, random, touched);
    // Fewer rows are accepted at any cost. With equal rows the cost may rise by up to 2, say from
    // 40 to 42 but not 43, which lets the search move sideways out of a local optimum.
    if (state.Count() > saved.Count() ||
        (state.Count() == saved.Count() && state.Cost() > saved.Cost() + 2)) {
      state = saved;  // a worse cover: back
      continue;
    }
    // Compared with the best so far and not with the previous state, as accepted sideways moves
    // can make the current cover dearer than the best.
    if (state.Count() < best_count || (state.Count() == best_count && state.Cost() < best_cost)) {
      best_count = state.Count();
      best_cost = state.Cost();
      cover = state.Rows();
      if (best_count <= lower_bound) break;
    }
  }
}

}  // namespace zel
