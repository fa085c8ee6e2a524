// Every minimal cover: the reductions that keep them all, the independent parts, the fewest
// rows of each part, and the branch and bound that lists a part's covers of that size.
//
// The branch and bound takes the uncovered column with the fewest rows left and tries each of
// its rows in turn; a row tried is left out of the later siblings, so every set of rows is
// reached by one path only and no cover comes twice. A branch goes when the rows chosen and a
// bound on the rows still needed (columns no two of which share a row) pass the size sought.
#include "minimize/minimal_covers.h"

#include <algorithm>
#include <bit>
#include <limits>
#include <map>
#include <numeric>
#include <queue>
#include <set>
#include <tuple>
#include <utility>

#include "minimize/minimum_cover.h"

namespace zel {
namespace {

using Clock = std::chrono::steady_clock;
using Words = std::vector<std::uint64_t>;

Words EmptyWords(std::size_t size) { return Words((size + 63) / 64, 0); }
void SetBit(Words& w, std::size_t i) { w[i / 64] |= std::uint64_t{1} << (i % 64); }
void ResetBit(Words& w, std::size_t i) { w[i / 64] &= ~(std::uint64_t{1} << (i % 64)); }
bool TestBit(const Words& w, std::size_t i) { return (w[i / 64] >> (i % 64) & 1) != 0; }
bool NoBits(const Words& w) {
  return std::all_of(w.begin(), w.end(), [](std::uint64_t x) { return x == 0; });
}
template <typename Visit>
void ForEachBit(const Words& w, Visit visit) {
  for (std::size_t i = 0; i < w.size(); ++i) {
    for (std::uint64_t bits = w[i]; bits != 0; bits &= bits - 1) {
      visit(i * 64 + static_cast<std::size_t>(std::countr_zero(bits)));
    }
  }
}
std::size_t CountAnd(const Words& a, const Words& b) {
  std::size_t count = 0;
  for (std::size_t i = 0; i < a.size(); ++i) {
    count += static_cast<std::size_t>(std::popcount(a[i] & b[i]));
  }
  return count;
}

std::uint64_t SaturatingProduct(std::uint64_t a, std::uint64_t b) {
  if (a != 0 && b > std::numeric_limits<std::uint64_t>::max() / a) {
    return std::numeric_limits<std::uint64_t>::max();
  }
  return a * b;
}

bool Cheaper(const CostedCover& a, const CostedCover& b) {
  return std::tie(a.cost, a.rows) < std::tie(b.cost, b.rows);
}

// The cheapest `keep` of the covers offered (ties: the rows in lexical order).
class CheapestCovers {
 public:
  explicit CheapestCovers(std::size_t keep) : keep_(keep) {}
  void Offer(CostedCover cover) {
    covers_.push_back(std::move(cover));
    if (keep_ != kAllCovers && covers_.size() >= 2 * keep_ + 64) Trim();
  }
  void Clear() { covers_.clear(); }
  std::vector<CostedCover> Take() {
    Trim();
    return std::move(covers_);
  }

 private:
  void Trim() {
    std::sort(covers_.begin(), covers_.end(), Cheaper);
    if (keep_ != kAllCovers && covers_.size() > keep_) covers_.resize(keep_);
  }
  std::size_t keep_;
  std::vector<CostedCover> covers_;
};

// The rows every minimal cover has, and the rows and columns left for the rest.
struct Reduced {
  std::vector<std::uint32_t> forced;
  Words alive_rows;
  Words alive_columns;
};

Reduced Reduce(const CoverProblem& problem, const std::vector<Words>& covers,
               const std::vector<Words>& rows_of) {
  Reduced reduced;
  reduced.alive_rows = EmptyWords(problem.rows.size());
  reduced.alive_columns = EmptyWords(problem.column_count);
  for (std::size_t r = 0; r < problem.rows.size(); ++r) SetBit(reduced.alive_rows, r);
  for (std::size_t c = 0; c < problem.column_count; ++c) SetBit(reduced.alive_columns, c);
  Words& rows = reduced.alive_rows;
  Words& columns = reduced.alive_columns;
  bool changed = true;
  while (changed) {
    changed = false;
    // A column with one row left: that row is in every cover.
    for (std::size_t c = 0; c < problem.column_count; ++c) {
      if (!TestBit(columns, c) || CountAnd(rows_of[c], rows) != 1) continue;
      std::size_t row = 0;
      for (std::size_t w = 0; w < rows.size(); ++w) {
        if ((rows_of[c][w] & rows[w]) != 0) {
          row = w * 64 + static_cast<std::size_t>(std::countr_zero(rows_of[c][w] & rows[w]));
        }
      }
      reduced.forced.push_back(static_cast<std::uint32_t>(row));
      ResetBit(rows, row);
      ForEachBit(covers[row], [&](std::size_t k) { ResetBit(columns, k); });
      changed = true;
    }
    // A column whose rows all cover another: the other is covered whenever it is.
    for (std::size_t i = 0; i < problem.column_count; ++i) {
      if (!TestBit(columns, i)) continue;
      Words within = columns;
      ForEachBit(rows_of[i], [&](std::size_t r) {
        if (!TestBit(rows, r)) return;
        for (std::size_t w = 0; w < within.size(); ++w) within[w] &= covers[r][w];
      });
      const std::size_t count = CountAnd(rows_of[i], rows);
      ForEachBit(within, [&](std::size_t j) {
        if (j == i) return;
        // Equal row sets: the first column stays.
        if (j < i && CountAnd(rows_of[j], rows) == count) return;
        ResetBit(columns, j);
        changed = true;
      });
    }
    // A row left covering nothing is in no minimal cover.
    ForEachBit(Words(rows), [&](std::size_t r) {
      if (CountAnd(covers[r], columns) == 0) {
        ResetBit(rows, r);
        changed = true;
      }
    });
  }
  std::sort(reduced.forced.begin(), reduced.forced.end());
  return reduced;
}

// Groups of columns joined by the rows left; each with its rows, in increasing order.
struct Part {
  std::vector<std::uint32_t> columns;
  std::vector<std::uint32_t> rows;
};

std::vector<Part> SplitIntoParts(const CoverProblem& problem, const Reduced& reduced) {
  std::vector<std::uint32_t> parent(problem.column_count);
  std::iota(parent.begin(), parent.end(), 0u);
  const auto find = [&](std::uint32_t c) {
    while (parent[c] != c) c = parent[c] = parent[parent[c]];
    return c;
  };
  std::vector<std::uint32_t> row_column(problem.rows.size(), 0);
  ForEachBit(reduced.alive_rows, [&](std::size_t r) {
    std::uint32_t first = std::numeric_limits<std::uint32_t>::max();
    for (std::uint32_t c : problem.rows[r]) {
      if (!TestBit(reduced.alive_columns, c)) continue;
      if (first == std::numeric_limits<std::uint32_t>::max()) {
        first = c;
      } else {
        parent[find(c)] = find(first);
      }
    }
    row_column[r] = first;
  });
  std::vector<std::size_t> part_of(problem.column_count, 0);
  std::vector<Part> parts;
  std::vector<std::size_t> root_part(problem.column_count, static_cast<std::size_t>(-1));
  ForEachBit(reduced.alive_columns, [&](std::size_t c) {
    const std::uint32_t root = find(static_cast<std::uint32_t>(c));
    if (root_part[root] == static_cast<std::size_t>(-1)) {
      root_part[root] = parts.size();
      parts.emplace_back();
    }
    part_of[c] = root_part[root];
    parts[part_of[c]].columns.push_back(static_cast<std::uint32_t>(c));
  });
  ForEachBit(reduced.alive_rows, [&](std::size_t r) {
    parts[part_of[row_column[r]]].rows.push_back(static_cast<std::uint32_t>(r));
  });
  return parts;
}

// The cheapest `keep` unions of one cover of `a` and one of `b`, cheapest first.
std::vector<CostedCover> CombineCheapest(const std::vector<CostedCover>& a,
                                         const std::vector<CostedCover>& b, std::size_t keep) {
  using Entry = std::tuple<unsigned, std::size_t, std::size_t>;
  std::priority_queue<Entry, std::vector<Entry>, std::greater<>> queue;
  std::set<std::pair<std::size_t, std::size_t>> seen;
  std::vector<CostedCover> combined;
  if (a.empty() || b.empty()) return combined;
  queue.emplace(a[0].cost + b[0].cost, 0, 0);
  seen.emplace(0, 0);
  while (!queue.empty() && combined.size() < keep) {
    const auto [cost, i, j] = queue.top();
    queue.pop();
    CostedCover cover;
    cover.cost = cost;
    std::merge(a[i].rows.begin(), a[i].rows.end(), b[j].rows.begin(), b[j].rows.end(),
               std::back_inserter(cover.rows));
    combined.push_back(std::move(cover));
    if (i + 1 < a.size() && seen.emplace(i + 1, j).second) {
      queue.emplace(a[i + 1].cost + b[j].cost, i + 1, j);
    }
    if (j + 1 < b.size() && seen.emplace(i, j + 1).second) {
      queue.emplace(a[i].cost + b[j + 1].cost, i, j + 1);
    }
  }
  std::stable_sort(combined.begin(), combined.end(), Cheaper);
  return combined;
}

// All covers of a part with `target` rows (fewer, when the part's minimum was not proven and a
// smaller one turns up: the list then starts again at that size). The search runs over classes
// of rows with the same columns (a minimal cover never takes two of one class); each cover of
// classes stands for every choice of one member per class.
class PartEnumeration {
 public:
  // `part`: one row per class; `members`: each class's rows as covers of one row, cheapest
  // first.
  PartEnumeration(const CoverProblem& part, std::vector<std::vector<CostedCover>> members,
                  std::size_t target, std::size_t keep, Clock::time_point deadline,
                  std::function<bool(std::uint64_t)> poll)
      : part_(part),
        members_(std::move(members)),
        target_(target),
        keep_(keep),
        kept_(keep),
        deadline_(deadline),
        poll_(std::move(poll)) {
    covers_.assign(part.rows.size(), EmptyWords(part.column_count));
    rows_of_.assign(part.column_count, EmptyWords(part.rows.size()));
    for (std::size_t r = 0; r < part.rows.size(); ++r) {
      for (std::uint32_t c : part.rows[r]) {
        SetBit(covers_[r], c);
        SetBit(rows_of_[c], r);
      }
    }
    uncovered_ = EmptyWords(part.column_count);
    for (std::size_t c = 0; c < part.column_count; ++c) SetBit(uncovered_, c);
    available_ = EmptyWords(part.rows.size());
    preferred_ = EmptyWords(part.rows.size());
    for (std::size_t r = 0; r < part.rows.size(); ++r) SetBit(available_, r);
  }

  // Rows (of `part`) of a cover known to have the fewest rows, tried first.
  void Prefer(const std::vector<std::uint32_t>& rows) {
    preferred_ = EmptyWords(part_.rows.size());
    for (std::uint32_t r : rows) SetBit(preferred_, r);
  }
  void Run() { Search(); }
  bool Stopped() const { return stopped_; }
  std::size_t Target() const { return target_; }
  std::uint64_t Count() const { return count_; }
  std::vector<CostedCover> Take() { return kept_.Take(); }

 private:
  void Record() {
    if (chosen_.size() < target_) {
      target_ = chosen_.size();
      count_ = 0;
      kept_.Clear();
    }
    std::uint64_t choices = 1;
    for (std::uint32_t c : chosen_) choices = SaturatingProduct(choices, members_[c].size());
    count_ = count_ > std::numeric_limits<std::uint64_t>::max() - choices
                 ? std::numeric_limits<std::uint64_t>::max()
                 : count_ + choices;
    std::vector<CostedCover> combined(1);
    for (std::uint32_t c : chosen_) combined = CombineCheapest(combined, members_[c], keep_);
    for (CostedCover& cover : combined) kept_.Offer(std::move(cover));
  }

  // Columns no two of which share a row still available.
  std::size_t Bound() const {
    Words used = EmptyWords(part_.rows.size());
    std::size_t bound = 0;
    ForEachBit(uncovered_, [&](std::size_t c) {
      bool shares = false;
      for (std::size_t w = 0; w < used.size() && !shares; ++w) {
        shares = (rows_of_[c][w] & available_[w] & used[w]) != 0;
      }
      if (shares) return;
      ++bound;
      for (std::size_t w = 0; w < used.size(); ++w) used[w] |= rows_of_[c][w] & available_[w];
    });
    return bound;
  }

  bool TimeToStop() {
    if (++nodes_ % 1024 != 0) return stopped_;
    const Clock::time_point now = Clock::now();
    if (now >= deadline_) stopped_ = true;
    if (!stopped_ && poll_ && now - last_poll_ >= std::chrono::milliseconds(20)) {
      last_poll_ = now;
      stopped_ = poll_(count_);
    }
    return stopped_;
  }

  void Search() {
    if (TimeToStop()) return;
    if (NoBits(uncovered_)) {
      Record();
      return;
    }
    if (chosen_.size() >= target_) return;
    std::size_t column = 0;
    std::size_t fewest = std::numeric_limits<std::size_t>::max();
    ForEachBit(uncovered_, [&](std::size_t c) {
      const std::size_t count = CountAnd(rows_of_[c], available_);
      if (count < fewest) {
        fewest = count;
        column = c;
      }
    });
    if (fewest == 0) return;
    if (chosen_.size() + Bound() > target_) return;
    std::vector<std::uint32_t> tried;
    Words candidates = rows_of_[column];
    for (std::size_t w = 0; w < candidates.size(); ++w) candidates[w] &= available_[w];
    // The rows of a known cover first: the first path is that cover, and the search goes on
    // round it (where a large part's other covers are found soonest); then the rows that
    // cover the most columns still open.
    std::vector<std::pair<std::size_t, std::uint32_t>> order;
    ForEachBit(candidates, [&](std::size_t r) {
      const std::size_t gain =
          TestBit(preferred_, r) ? part_.column_count + 1 : CountAnd(covers_[r], uncovered_);
      order.emplace_back(gain, static_cast<std::uint32_t>(r));
    });
    std::stable_sort(order.begin(), order.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    for (const auto& [gain, r] : order) {
      if (stopped_ || chosen_.size() >= target_) break;
      Words newly = covers_[r];
      for (std::size_t w = 0; w < newly.size(); ++w) {
        newly[w] &= uncovered_[w];
        uncovered_[w] &= ~newly[w];
      }
      ResetBit(available_, r);
      chosen_.push_back(r);
      Search();
      chosen_.pop_back();
      for (std::size_t w = 0; w < newly.size(); ++w) uncovered_[w] |= newly[w];
      tried.push_back(r);  // stays out for the later siblings
    }
    for (std::uint32_t r : tried) SetBit(available_, r);
  }

  const CoverProblem& part_;
  std::vector<std::vector<CostedCover>> members_;
  std::size_t target_;
  std::size_t keep_;
  CheapestCovers kept_;
  Clock::time_point deadline_;
  std::function<bool(std::uint64_t)> poll_;
  std::vector<Words> covers_;
  std::vector<Words> rows_of_;
  Words uncovered_;
  Words available_;
  Words preferred_;
  std::vector<std::uint32_t> chosen_;
  std::uint64_t count_ = 0;
  std::uint64_t nodes_ = 0;
  Clock::time_point last_poll_ = Clock::now();
  bool stopped_ = false;
};

}  // namespace

MinimalCovers FindMinimalCovers(const CoverProblem& problem, std::size_t keep,
                                std::chrono::milliseconds time_limit,
                                const MinimalCoversPoll& poll) {
  const Clock::time_point deadline = Clock::now() + time_limit;
  MinimalCovers result;
  std::vector<Words> covers(problem.rows.size(), EmptyWords(problem.column_count));
  std::vector<Words> rows_of(problem.column_count, EmptyWords(problem.rows.size()));
  for (std::size_t r = 0; r < problem.rows.size(); ++r) {
    for (std::uint32_t c : problem.rows[r]) {
      SetBit(covers[r], c);
      SetBit(rows_of[c], r);
    }
  }
  for (const Words& rows : rows_of) {
    if (NoBits(rows)) return result;
  }
  result.complete = true;
  if (keep == 0) keep = 1;

  const Reduced reduced = Reduce(problem, covers, rows_of);
  const std::vector<Part> parts = SplitIntoParts(problem, reduced);
  struct PartResult {
    CoverProblem problem;
    MinimumCover minimum;
    std::vector<CostedCover> covers;
    std::uint64_t count = 1;
    bool all_found = false;
  };
  std::vector<PartResult> results(parts.size());
  // Half the time at most for the fewest rows, the rest for the covers of that size (an
  // unproven size still gets its covers listed: at least that many).
  const Clock::time_point minimum_deadline = Clock::now() + time_limit / 2;
  bool stopped = false;   // by the caller: nothing more is searched
  bool unproven = false;  // the fewest rows of some part are not proven
  std::size_t rows_so_far = reduced.forced.size();
  std::size_t bound_so_far = reduced.forced.size();

  // The fewest rows of each part (once stopped, the rest get what a search stopped at once
  // gives: its first cover).
  for (std::size_t p = 0; p < parts.size(); ++p) {
    PartResult& part = results[p];
    std::vector<std::uint32_t> local(problem.column_count, 0);
    for (std::uint32_t k = 0; k < parts[p].columns.size(); ++k) local[parts[p].columns[k]] = k;
    part.problem.column_count = parts[p].columns.size();
    for (std::uint32_t r : parts[p].rows) {
      std::vector<std::uint32_t> columns;
      for (std::uint32_t c : problem.rows[r]) {
        if (TestBit(reduced.alive_columns, c)) columns.push_back(local[c]);
      }
      part.problem.rows.push_back(std::move(columns));
      part.problem.costs.push_back(problem.costs[r]);
    }
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::max(minimum_deadline - Clock::now(), Clock::duration::zero()));
    const CoverSearchPoll part_poll = [&](std::size_t best, std::size_t at_least) {
      stopped =
          stopped || (poll && poll(best == 0 ? 0 : rows_so_far + best, bound_so_far + at_least, 0));
      return stopped;
    };
    const CoverSearchPoll stop_now = [](std::size_t, std::size_t) { return true; };
    // Only the number of rows matters here: without costs every row no better than another
    // goes, and the search is as quick as the minimum cover's.
    CoverProblem counted = part.problem;
    std::fill(counted.costs.begin(), counted.costs.end(), std::uint8_t{0});
    part.minimum = FindMinimumCover(counted, stopped ? std::chrono::milliseconds(0) : left,
                                    stopped ? stop_now : part_poll);
    unproven = unproven || !part.minimum.proven;
    rows_so_far += part.minimum.rows.size();
    bound_so_far += part.minimum.lower_bound;
  }

  // Every cover of each part with its fewest rows.
  std::uint64_t found_before = 1;
  for (PartResult& part : results) {
    const std::size_t target = part.minimum.rows.size();
    CostedCover first;
    first.rows.assign(part.minimum.rows.begin(), part.minimum.rows.end());
    for (std::uint32_t r : first.rows) first.cost += part.problem.costs[r];
    if (stopped) {
      part.covers = {first};
    } else {
      // One row per class of rows with the same columns.
      CoverProblem classes;
      classes.column_count = part.problem.column_count;
      std::vector<std::vector<CostedCover>> members;
      std::map<std::vector<std::uint32_t>, std::size_t> class_of;
      for (std::uint32_t r = 0; r < part.problem.rows.size(); ++r) {
        const auto [it, added] = class_of.emplace(part.problem.rows[r], members.size());
        if (added) {
          classes.rows.push_back(part.problem.rows[r]);
          classes.costs.push_back(part.problem.costs[r]);
          members.emplace_back();
        }
        classes.costs[it->second] = std::min(classes.costs[it->second], part.problem.costs[r]);
        members[it->second].push_back({{r}, part.problem.costs[r]});
      }
      for (auto& list : members) std::stable_sort(list.begin(), list.end(), Cheaper);
      PartEnumeration enumeration(
          classes, std::move(members), target, keep, deadline, [&](std::uint64_t count) {
            return poll && poll(rows_so_far, bound_so_far, SaturatingProduct(found_before, count));
          });
      std::vector<std::uint32_t> known;
      for (std::size_t r : part.minimum.rows) {
        known.push_back(static_cast<std::uint32_t>(class_of[part.problem.rows[r]]));
      }
      enumeration.Prefer(known);
      enumeration.Run();
      stopped = enumeration.Stopped();
      part.count = enumeration.Count();
      part.covers = enumeration.Take();
      part.all_found = !stopped;
      if (part.covers.empty() || enumeration.Target() > target) {
        // Stopped before the search came back to the cover the minimum gave.
        part.covers = {first};
        part.count = 1;
      } else if (enumeration.Target() < target) {
        rows_so_far -= target - enumeration.Target();
      }
    }
    found_before = SaturatingProduct(found_before, part.count);
  }

  // The forced rows with one cover of every part.
  std::vector<CostedCover> combined(1);
  for (std::uint32_t r : reduced.forced) {
    combined[0].rows.push_back(r);
    combined[0].cost += problem.costs[r];
  }
  result.count = 1;
  result.rows_proven = true;
  result.all_found = !stopped && !unproven;
  for (std::size_t p = 0; p < parts.size(); ++p) {
    PartResult& part = results[p];
    for (CostedCover& cover : part.covers) {
      for (std::uint32_t& r : cover.rows) r = parts[p].rows[r];
    }
    combined = CombineCheapest(combined, part.covers, keep);
    result.count = SaturatingProduct(result.count, part.count);
    result.rows_proven = result.rows_proven && part.minimum.proven;
  }
  result.rows = combined.empty() ? 0 : combined.front().rows.size();
  result.lower_bound = std::min(result.rows, bound_so_far);
  result.covers = std::move(combined);
  return result;
}

}  // namespace zel
