// The prime implicant chart and its rules.
#include "minimize/prime_implicant_chart.h"

#include <algorithm>
#include <bit>
#include <map>
#include <utility>

namespace zel {
namespace {

// Builds a chart of primes against the configurations to be covered, reduces it by rules, and
// turns the chosen rows into a solution. ApplyPass runs the rules, which shrink remaining_ and
// close rows, until the state becomes solved or stuck. From there the hand methods mark open rows
// and track what they leave uncovered in scratch_. Each finishing path sets or keeps all_columns_,
// the set over which BuildSolution compares marked rows to group equal ones. remaining_version_
// ties the cached restricted covers and the literal cursor to the remaining set they were computed
// for.
std::string TextOf(std::uint16_t ones, std::uint16_t zeros, int n) {
  std::string text;
  for (int i = 0; i < n; ++i) {
    // Bit 0 comes first in the text: with n = 3, ones = 1 and zeros = 4 the result is "1-0".
    text += (ones >> i & 1) != 0 ? '1' : (zeros >> i & 1) != 0 ? '0' : '-';
  }
  return text;
}

}  // namespace

PrimeImplicantChart PrimeImplicantChart::Build(int variables, std::span<const std::uint8_t> outputs,
                                               std::uint8_t minimize_mask,
                                               std::span<const PrimeImplicant> primes,
                                               std::string letters) {
  PrimeImplicantChart chart;
  chart.variables_ = variables;
  chart.letters_ = std::move(letters);
  // The masks are 16 bits wide, so variables may be at most 16; at 16 this is 65536 and full is
  // 65535.
  const std::uint32_t configurations = 1u << variables;
  const std::uint16_t full = static_cast<std::uint16_t>(configurations - 1);
  // Column of each configuration number, -1 for none.
  std::vector<int> column_of(configurations, -1);
  for (std::uint32_t c = 0; c < configurations && c < outputs.size(); ++c) {
    // A configuration gets a column when its output shares at least one bit with the mask. The
    // others keep -1 in column_of, and the primes' covers skip them.
    if ((outputs[c] & minimize_mask) == 0) continue;
    ChartColumn column;
    column.ones = static_cast<std::uint16_t>(c);
    // Subtracting from all ones flips the bits: with 3 variables, configuration 5 has zeros = 2.
    column.zeros = static_cast<std::uint16_t>(full - c);
    column.text = TextOf(column.ones, column.zeros, variables);
    column_of[c] = static_cast<int>(chart.columns_.size());
    chart.columns_.push_back(std::move(column));
  }
  const std::size_t column_count = chart.columns_.size();
  chart.column_row_list_.resize(column_count);
  for (std::size_t t = 0; t < primes.size(); ++t) {
    const PrimeImplicant& prime = primes[t];
    ColumnSet cover(column_count);
    // The configurations inside the prime: its ones plus any choice of its dashes.
    const std::uint16_t dashes = static_cast<std::uint16_t>(full & ~(prime.ones | prime.zeros));
    bool any = false;
    // Walks the subsets of the dashes downwards: for dashes = 5 they are 5, 4, 1, 0, so a prime
    // with ones = 2 contains 7, 6, 3 and 2. The break must follow the work for 0, because the next
    // step would wrap round to the full set again.
    for (std::uint32_t sub = dashes;; sub = (sub - 1) & dashes) {
      if (const int column = column_of[prime.ones | sub]; column >= 0) {
        cover.Set(static_cast<std::size_t>(column));
        any = true;
      }
      if (sub == 0) break;
    }
    if (!any) {
      // A prime without a column gets no row, so row numbers and prime indexes drift apart.
      // ChartRow::term keeps the prime's own index.
      chart.dropped_.push_back(t);
      continue;
    }
    const std::size_t row = chart.rows_.size();
    cover.ForEach([&](std::size_t column) {
      ++chart.columns_[column].cover_count;
      chart.column_row_list_[column].push_back(row);
    });
    ChartRow chart_row;
    chart_row.term = t;
    chart_row.prime = prime;
    chart_row.text = TextOf(prime.ones, prime.zeros, variables);
    chart.rows_.push_back(std::move(chart_row));
    chart.covers_.push_back(std::move(cover));
  }
  // Has to wait until every prime has been seen, since the sets are sized by the final number of
  // rows.
  chart.column_rows_.assign(column_count, ColumnSet(chart.rows_.size()));
  for (std::size_t column = 0; column < column_count; ++column) {
    for (std::size_t row : chart.column_row_list_[column]) chart.column_rows_[column].Set(row);
  }
  chart.uncovered_count_ = static_cast<int>(column_count);
  chart.remaining_ = ColumnSet(column_count, true);
  chart.all_columns_ = chart.remaining_;
  chart.scratch_ = ColumnSet(column_count);
  return chart;
}

// Changes remaining_, so the version moves and the cached covers are rebuilt on next use. A column
// keeps the step that first covered it, and the negative mark ensures that uncovered_count_ falls
// once per column.
void PrimeImplicantChart::Select(std::size_t row) {
  ++remaining_version_;
  rows_[row].status = RowStatus::kSelected;
  rows_[row].step = step_;
  ++selected_count_;
  covers_[row].ForEach([&](std::size_t column) {
    remaining_.Reset(column);
    if (columns_[column].step_covered < 0) {
      columns_[column].step_covered = step_;
      --uncovered_count_;
    }
  });
}

// Lowering the cover counts is what lets rule E find columns with a single row left. The remaining
// set is untouched, so the version stays and the cached covers remain valid.
void PrimeImplicantChart::RemoveRow(std::size_t row) {
  rows_[row].status = RowStatus::kRemoved;
  rows_[row].step = step_;
  covers_[row].ForEach([&](std::size_t column) { --columns_[column].cover_count; });
}

// The column counts as covered from this step on. It must still be in the remaining set, or
// uncovered_count_ would fall twice for it.
void PrimeImplicantChart::RemoveColumn(std::size_t column) {
  ++remaining_version_;
  remaining_.Reset(column);
  columns_[column].step_covered = step_;
  --uncovered_count_;
}

bool PrimeImplicantChart::RuleEssential() {
  // The rules number their step in advance, so that rows and columns are stamped with it, and take
  // the number back when nothing changed.
  ++step_;
  bool found = false;
  for (std::size_t column = 0; column < columns_.size(); ++column) {
    if (!remaining_.Test(column) || columns_[column].cover_count != 1) continue;
    found = true;
    // The count says that one row is left but not which, so the list is searched for the open one.
    // Select shrinks remaining_ at once, and later columns covered by the same row are skipped.
    for (std::size_t row : column_row_list_[column]) {
      if (rows_[row].status == RowStatus::kOpen) Select(row);
    }
  }
  if (!found) {
    --step_;
    return false;
  }
  // Rows with nothing left to cover are of no more use.
  for (std::size_t row = 0; row < rows_.size(); ++row) {
    if (rows_[row].status == RowStatus::kOpen && !covers_[row].Intersects(remaining_)) {
      // Set directly, without RemoveRow: the columns of such a row are outside the remaining set,
      // and this rule reads cover counts only for columns inside it.
      rows_[row].status = RowStatus::kRemoved;
      rows_[row].step = step_;
    }
  }
  return true;
}

// Removes at most one column per call and leaves the cursor behind the pair just handled. The row
// sets compared are the full ones from Build, which do not shrink when rows go, so a pair that
// failed once fails again and need not be revisited.
bool PrimeImplicantChart::RuleColumnDominance() {
  ++step_;
  const std::size_t count = columns_.size();
  for (std::size_t i = column_pair_i_; i < count; ++i) {
    if (!remaining_.Test(i)) continue;
    std::size_t j = i == column_pair_i_ ? column_pair_j_ : i + 1;
    for (; j < count; ++j) {
      if (!remaining_.Test(j)) continue;
      const bool b = column_rows_[j].SubsetOf(column_rows_[i]);  // rows of j all cover i
      const bool a = !b && column_rows_[i].SubsetOf(column_rows_[j]);
      if (!a && !b) continue;
      column_pair_i_ = i;
      column_pair_j_ = j + 1;
      // If column i has rows {1,2,3} and j has {1,3}, any row chosen for j covers i as well, so i
      // goes. With equal sets b is true and the earlier column goes.
      RemoveColumn(b ? i : j);
      return true;
    }
  }
  column_pair_i_ = count;
  column_pair_j_ = count;
  --step_;
  return false;
}

void PrimeImplicantChart::RefreshRestricted() {
  // The covers are cut to the remaining set once per version. The emptiness test forces the first
  // build, when the two versions might already agree.
  if (restricted_version_ == remaining_version_ && !restricted_.empty()) return;
  restricted_version_ = remaining_version_;
  restricted_.assign(rows_.size(), {});
  restricted_count_.assign(rows_.size(), 0);
  empty_rows_.clear();
  first_column_.assign(rows_.size(), 0);
  first_bucket_.assign(columns_.size(), {});
  for (std::size_t row = 0; row < rows_.size(); ++row) {
    const auto& cover = covers_[row].Words();
    const auto& remaining = remaining_.Words();
    auto& words = restricted_[row];
    std::size_t count = 0;
    for (std::size_t w = 0; w < cover.size(); ++w) {
      if (const std::uint64_t bits = cover[w] & remaining[w]; bits != 0) {
        // Only non-zero words are kept, so a subset test touches just the words in which the row
        // still has columns.
        words.emplace_back(w, bits);
        count += static_cast<std::size_t>(std::popcount(bits));
      }
    }
    restricted_count_[row] = count;
    if (count == 0) {
      empty_rows_.push_back(row);
    } else {
      const auto [w, bits] = words.front();
      // Lowest remaining column of the row: word 1 with bits 8 gives 1 * 64 + 3 = 67.
      first_column_[row] = w * 64 + static_cast<std::size_t>(std::countr_zero(bits));
      first_bucket_[first_column_[row]].push_back(row);
    }
  }
}

// Comparing with the full cover of whole is enough, because the bits of part are already limited
// to remaining columns. An empty part is within any row. RefreshRestricted must have run for the
// current set.
bool PrimeImplicantChart::RestrictedWithin(std::size_t part, std::size_t whole) const {
  const auto& words = covers_[whole].Words();
  for (const auto& [w, bits] : restricted_[part]) {
    if ((bits & ~words[w]) != 0) return false;
  }
  return true;
}

void PrimeImplicantChart::GatherPartners(std::size_t row, std::size_t after,
                                         std::vector<std::size_t>& partners) {
  // Restricted to the remaining set, a row containing this (non-empty) row covers its first
  // column; a row within it has its own first column among this row's columns, or nothing.
  // No other row can be related to it.
  partners.clear();
  if (stamp_.size() != rows_.size()) stamp_.assign(rows_.size(), 0);
  // A fresh stamp value per call marks rows already taken, so a row found through several columns
  // is listed once without clearing the array.
  ++stamp_value_;
  const auto take = [&](std::size_t other) {
    if (other > after && stamp_[other] != stamp_value_) {
      stamp_[other] = stamp_value_;
      partners.push_back(other);
    }
  };
  for (std::size_t other : column_row_list_[first_column_[row]]) take(other);
  for (const auto& [w, bits] : restricted_[row]) {
    for (std::uint64_t b = bits; b != 0; b &= b - 1) {
      const std::size_t column = w * 64 + static_cast<std::size_t>(std::countr_zero(b));
      for (std::size_t other : first_bucket_[column]) take(other);
    }
  }
  for (std::size_t other : empty_rows_) take(other);
  // Row order makes the callers meet pairs in the same sequence as a plain double loop, which
  // decides who is removed first and keeps the literal cursor meaningful.
  std::sort(partners.begin(), partners.end());
}

// Handles all pairs in one step. Only rows are removed, so the restricted covers stay valid
// throughout. Literal counts play no part: a row covering {1} yields to one covering {1,2}
// whatever their sizes.
bool PrimeImplicantChart::RuleRowDominance() {
  ++step_;
  RefreshRestricted();
  bool removed = false;
  std::vector<std::size_t> partners;
  const auto open = [&](std::size_t row) { return rows_[row].status == RowStatus::kOpen; };
  for (std::size_t r = 0; r < rows_.size(); ++r) {
    if (!open(r)) continue;
    if (restricted_count_[r] == 0) {
      // Every later row with something left contains it strictly.
      for (std::size_t s = r + 1; s < rows_.size(); ++s) {
        if (open(s) && restricted_count_[s] > 0) {
          RemoveRow(r);
          removed = true;
          break;
        }
      }
      continue;
    }
    GatherPartners(r, r, partners);
    for (std::size_t s : partners) {
      if (!open(r)) break;
      if (!open(s)) continue;
      // Equal sizes are either equal sets (kept) or neither contains the other.
      if (restricted_count_[r] == restricted_count_[s]) continue;
      if (restricted_count_[r] < restricted_count_[s]) {
        if (RestrictedWithin(r, s)) {
          RemoveRow(r);
          removed = true;
        }
      } else if (RestrictedWithin(s, r)) {
        RemoveRow(s);
        removed = true;
      }
    }
  }
  if (!removed) --step_;
  return removed;
}

bool PrimeImplicantChart::RuleLiteralDominance() {
  ++step_;
  RefreshRestricted();
  // Pairs before the cursor did not qualify and still do not while the remaining set is the
  // same (removing rows only closes pairs), so the search resumes there.
  std::size_t start_row = 0;
  std::size_t start_after = 0;
  // A changed remaining set can make earlier pairs qualify, so the cursor counts only for the
  // version it was saved with.
  if (literal_cursor_version_ == remaining_version_) {
    start_row = literal_cursor_row_;
    start_after = literal_cursor_after_;
  }
  const auto open = [&](std::size_t row) { return rows_[row].status == RowStatus::kOpen; };
  const auto qualifies = [&](std::size_t r, std::size_t s) {
    const int lr = rows_[r].prime.literals;
    const int ls = rows_[s].prime.literals;
    if (lr == ls) return false;
    const std::size_t fewer = lr < ls ? r : s;
    const std::size_t more = lr < ls ? s : r;
    // The row with more literals must cover nothing extra: 3 literals covering {4} yield to 2
    // literals covering {4,6}, but not the other way round.
    return restricted_count_[more] <= restricted_count_[fewer] && RestrictedWithin(more, fewer);
  };
  std::vector<std::size_t> partners;
  for (std::size_t r = start_row; r < rows_.size(); ++r) {
    if (!open(r)) continue;
    const std::size_t after = r == start_row ? std::max(start_after, r) : r;
    // An empty cover is within every other, so any later row may qualify, and GatherPartners
    // expects a row with something left.
    if (restricted_count_[r] == 0) {
      partners.clear();
      for (std::size_t s = after + 1; s < rows_.size(); ++s) partners.push_back(s);
    } else {
      GatherPartners(r, after, partners);
    }
    for (std::size_t s : partners) {
      if (!open(s) || !qualifies(r, s)) continue;
      const bool r_goes = rows_[r].prime.literals > rows_[s].prime.literals;
      RemoveRow(r_goes ? r : s);
      literal_cursor_version_ = remaining_version_;
      // If r went, the search goes on with the next row; if s went, r is still open and continues
      // after s.
      literal_cursor_row_ = r_goes ? r + 1 : r;
      literal_cursor_after_ = r_goes ? r + 1 : s;
      return true;
    }
  }
  literal_cursor_version_ = remaining_version_;
  literal_cursor_row_ = rows_.size();
  literal_cursor_after_ = rows_.size();
  --step_;
  return false;
}

ChartState PrimeImplicantChart::ApplyPass(ReductionOrder order) {
  bool changed = false;
  if (order == ReductionOrder::kRowsThenEssentials) {
    // The |= calls each rule even when an earlier one changed something. Row dominance clears all
    // its pairs in a pass, while column and literal dominance each remove at most one item.
    changed |= RuleRowDominance();
    changed |= RuleEssential();
  } else {
    changed |= RuleEssential();
    changed |= RuleColumnDominance();
    changed |= RuleLiteralDominance();
  }
  if (remaining_.None()) {
    state_ = ChartState::kSolved;
  } else if (!changed) {
    state_ = ChartState::kStuck;
    // The hand methods start from the columns the rules left and take them out of this copy, so
    // remaining_ keeps the rules' result.
    scratch_ = remaining_;
  }
  return state_;
}

// Rows chosen by the rules are reopened too, so BuildSolution takes each row through its hand
// mark. all_columns_ is not touched here.
void PrimeImplicantChart::SelectAllPrimes() {
  ++remaining_version_;  // rows open again: searches start over
  for (ChartRow& row : rows_) {
    row.status = RowStatus::kOpen;
    row.hand = HandMark::kMarked;
  }
  state_ = ChartState::kSolved;
}

void PrimeImplicantChart::SelectRemainingPrimes() {
  for (ChartRow& row : rows_) {
    if (row.status == RowStatus::kOpen) row.hand = HandMark::kMarked;
  }
  // Marked rows are grouped by what they cover of the columns the rules left. Rows chosen by rule
  // E carry no hand mark and enter the solution singly.
  all_columns_ = remaining_;
  state_ = ChartState::kSolved;
}

bool PrimeImplicantChart::AddPrime(std::size_t row) {
  ChartRow& chart_row = rows_[row];
  if (chart_row.status != RowStatus::kOpen || chart_row.hand != HandMark::kNone) return false;
  chart_row.hand = HandMark::kMarked;
  ++selected_count_;
  covers_[row].ForEach([&](std::size_t column) {
    ChartColumn& c = columns_[column];
    // Columns settled by the rules have no part in the hand counts; RemovePrime skips the same
    // ones, so the two stay exact opposites.
    if (c.step_covered >= 0) return;
    if (c.hand_count == 0) --uncovered_count_;
    ++c.hand_count;
    scratch_.Reset(column);
  });
  if (scratch_.None()) state_ = ChartState::kSolved;
  return true;
}

bool PrimeImplicantChart::RemovePrime(std::size_t row) {
  ChartRow& chart_row = rows_[row];
  if (chart_row.status != RowStatus::kOpen || chart_row.hand != HandMark::kMarked) return false;
  covers_[row].ForEach([&](std::size_t column) {
    ChartColumn& c = columns_[column];
    if (c.step_covered >= 0) return;
    // A column is uncovered again only when its last marked row leaves: going from 2 to 1 changes
    // nothing, going from 1 to 0 puts it back into scratch_.
    if (--c.hand_count == 0) {
      scratch_.Set(column);
      ++uncovered_count_;
    }
  });
  chart_row.hand = HandMark::kNone;
  --selected_count_;
  if (!scratch_.None()) state_ = ChartState::kStuck;
  return true;
}

bool PrimeImplicantChart::FinishByHand() {
  if (state_ != ChartState::kSolved) return false;
  // Taken from remaining_ because scratch_ is empty once the hand cover is complete, and over an
  // empty set no rows would be grouped.
  all_columns_ = remaining_;
  return true;
}

void PrimeImplicantChart::SelectRemainingPrimesByHand() {
  for (ChartRow& row : rows_) {
    if (row.status == RowStatus::kOpen) row.hand = HandMark::kMarked;
  }
  // Here grouping looks only at the columns the earlier hand marks left open; a marked row
  // covering none of them enters the solution singly.
  all_columns_ = scratch_;
  state_ = ChartState::kSolved;
}

// Replaces the present marks with the given rows. A chart still being reduced is first put into
// the stuck state, since AddPrime works on scratch_. Rows that are not open, and repeats, are
// ignored by AddPrime.
void PrimeImplicantChart::ChooseRows(std::span<const std::size_t> rows) {
  if (state_ == ChartState::kWorking) {
    state_ = ChartState::kStuck;
    scratch_ = remaining_;
  }
  for (std::size_t row = 0; row < rows_.size(); ++row) {
    if (rows_[row].hand == HandMark::kMarked) RemovePrime(row);
  }
  for (std::size_t row : rows) AddPrime(row);
  if (state_ == ChartState::kSolved) all_columns_ = remaining_;
}

std::vector<SolutionTerm> PrimeImplicantChart::BuildSolution() {
  // Rows chosen by hand with the same non-empty cover over the all-columns set form one group,
  // led by the first of them; equality is transitive, so grouping by cover gives the same groups
  // as comparing each leader with every later row.
  std::map<std::vector<std::uint64_t>, std::vector<std::size_t>> by_cover;
  std::vector<const std::vector<std::size_t>*> bucket_of(rows_.size(), nullptr);
  for (std::size_t row = 0; row < rows_.size(); ++row) {
    if (rows_[row].hand != HandMark::kMarked) continue;
    const ColumnSet restricted = covers_[row].And(all_columns_);
    if (restricted.None()) continue;
    auto& bucket = by_cover[restricted.Words()];
    bucket.push_back(row);
    // The pointer stays valid while further covers are added, because a std::map does not move its
    // elements.
    bucket_of[row] = &bucket;
  }
  std::vector<SolutionTerm> solution;
  std::vector<std::vector<SolutionTerm>> groups;
  for (std::size_t row = 0; row < rows_.size(); ++row) {
    ChartRow& chart_row = rows_[row];
    if (chart_row.hand == HandMark::kFolded) continue;
    if (chart_row.hand == HandMark::kNone) {
      if (chart_row.status == RowStatus::kSelected) solution.push_back({chart_row.term});
      continue;
    }
    const std::vector<std::size_t>* bucket = bucket_of[row];
    if (bucket == nullptr || bucket->size() < 2) {
      solution.push_back({chart_row.term});
      continue;
    }
    // This row leads its bucket: the ones before it were leaders and folded it otherwise.
    std::vector<SolutionTerm> group{{chart_row.term, kMarkerGroupFirst}};
    for (std::size_t member : *bucket) {
      if (member == row) continue;
      // Written back to the chart, so folded rows are skipped when the loop reaches them. A second
      // call would see each leader alone, without its group.
      rows_[member].hand = HandMark::kFolded;
      group.push_back({rows_[member].term});
    }
    // A group has at least two members, so this does not overwrite the leader's marker: rows 1, 4
    // and 6 give first on 1 and last on 6.
    group.back().marker = kMarkerGroupLast;
    groups.push_back(std::move(group));
  }
  // Groups follow all single terms, so their markers enclose an unbroken run in the list.
  for (const auto& group : groups) solution.insert(solution.end(), group.begin(), group.end());
  return solution;
}

}  // namespace zel
