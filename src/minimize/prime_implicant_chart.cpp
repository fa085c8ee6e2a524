// The prime implicant chart and its rules.
#include "minimize/prime_implicant_chart.h"

#include <bit>
#include <map>
#include <utility>

namespace zel {
namespace {

std::string TextOf(std::uint16_t ones, std::uint16_t zeros, int n) {
  std::string text;
  for (int i = 0; i < n; ++i) {
    text += (ones >> i & 1) != 0 ? '1' : (zeros >> i & 1) != 0 ? '0' : '-';
  }
  return text;
}

// A row's cover restricted to some columns, kept as its non-zero words for quick subset tests.
struct RestrictedCover {
  std::vector<std::pair<std::size_t, std::uint64_t>> words;
  std::size_t count = 0;
};

RestrictedCover Restrict(const ColumnSet& cover, const ColumnSet& to) {
  RestrictedCover result;
  const auto& a = cover.Words();
  const auto& b = to.Words();
  for (std::size_t w = 0; w < a.size(); ++w) {
    if (const std::uint64_t bits = a[w] & b[w]; bits != 0) {
      result.words.emplace_back(w, bits);
      result.count += static_cast<std::size_t>(std::popcount(bits));
    }
  }
  return result;
}

// Every column of `part` is in `whole` (a full set of words).
bool Within(const RestrictedCover& part, const ColumnSet& whole) {
  const auto& words = whole.Words();
  for (const auto& [w, bits] : part.words) {
    if ((bits & ~words[w]) != 0) return false;
  }
  return true;
}

}  // namespace

PrimeImplicantChart PrimeImplicantChart::Build(int variables, std::span<const std::uint8_t> outputs,
                                               std::uint8_t minimize_mask,
                                               std::span<const PrimeImplicant> primes,
                                               std::string letters) {
  PrimeImplicantChart chart;
  chart.variables_ = variables;
  chart.letters_ = std::move(letters);
  const std::uint32_t configurations = 1u << variables;
  const std::uint16_t full = static_cast<std::uint16_t>(configurations - 1);
  // Column of each configuration number, -1 for none.
  std::vector<int> column_of(configurations, -1);
  for (std::uint32_t c = 0; c < configurations && c < outputs.size(); ++c) {
    if ((outputs[c] & minimize_mask) == 0) continue;
    ChartColumn column;
    column.ones = static_cast<std::uint16_t>(c);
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
    for (std::uint32_t sub = dashes;; sub = (sub - 1) & dashes) {
      if (const int column = column_of[prime.ones | sub]; column >= 0) {
        cover.Set(static_cast<std::size_t>(column));
        any = true;
      }
      if (sub == 0) break;
    }
    if (!any) {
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

void PrimeImplicantChart::Select(std::size_t row) {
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

void PrimeImplicantChart::RemoveRow(std::size_t row) {
  rows_[row].status = RowStatus::kRemoved;
  rows_[row].step = step_;
  covers_[row].ForEach([&](std::size_t column) { --columns_[column].cover_count; });
}

void PrimeImplicantChart::RemoveColumn(std::size_t column) {
  remaining_.Reset(column);
  columns_[column].step_covered = step_;
  --uncovered_count_;
}

bool PrimeImplicantChart::RuleEssential() {
  ++step_;
  bool found = false;
  for (std::size_t column = 0; column < columns_.size(); ++column) {
    if (!remaining_.Test(column) || columns_[column].cover_count != 1) continue;
    found = true;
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
      rows_[row].status = RowStatus::kRemoved;
      rows_[row].step = step_;
    }
  }
  return true;
}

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
      RemoveColumn(b ? i : j);
      return true;
    }
  }
  column_pair_i_ = count;
  column_pair_j_ = count;
  --step_;
  return false;
}

bool PrimeImplicantChart::RuleRowDominance() {
  ++step_;
  std::vector<RestrictedCover> restricted(rows_.size());
  for (std::size_t row = 0; row < rows_.size(); ++row) {
    if (rows_[row].status == RowStatus::kOpen) restricted[row] = Restrict(covers_[row], remaining_);
  }
  bool removed = false;
  for (std::size_t r = 0; r < rows_.size(); ++r) {
    if (rows_[r].status != RowStatus::kOpen) continue;
    for (std::size_t s = r + 1; s < rows_.size() && rows_[r].status == RowStatus::kOpen; ++s) {
      if (rows_[s].status != RowStatus::kOpen) continue;
      // Equal sizes are either equal sets (kept) or neither contains the other.
      if (restricted[r].count == restricted[s].count) continue;
      if (restricted[r].count < restricted[s].count) {
        if (Within(restricted[r], covers_[s])) {
          RemoveRow(r);
          removed = true;
        }
      } else if (Within(restricted[s], covers_[r])) {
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
  std::vector<RestrictedCover> restricted(rows_.size());
  for (std::size_t row = 0; row < rows_.size(); ++row) {
    if (rows_[row].status == RowStatus::kOpen) restricted[row] = Restrict(covers_[row], remaining_);
  }
  for (std::size_t r = 0; r < rows_.size(); ++r) {
    if (rows_[r].status != RowStatus::kOpen) continue;
    for (std::size_t s = r + 1; s < rows_.size(); ++s) {
      if (rows_[s].status != RowStatus::kOpen) continue;
      const int lr = rows_[r].prime.literals;
      const int ls = rows_[s].prime.literals;
      if (lr == ls) continue;
      const std::size_t fewer = lr < ls ? r : s;
      const std::size_t more = lr < ls ? s : r;
      if (restricted[more].count > restricted[fewer].count) continue;
      if (Within(restricted[more], covers_[fewer])) {
        RemoveRow(more);
        return true;
      }
    }
  }
  --step_;
  return false;
}

ChartState PrimeImplicantChart::ApplyPass(ReductionOrder order) {
  bool changed = false;
  if (order == ReductionOrder::kRowsThenEssentials) {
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
    scratch_ = remaining_;
  }
  return state_;
}

void PrimeImplicantChart::SelectAllPrimes() {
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
  all_columns_ = remaining_;
  return true;
}

void PrimeImplicantChart::SelectRemainingPrimesByHand() {
  for (ChartRow& row : rows_) {
    if (row.status == RowStatus::kOpen) row.hand = HandMark::kMarked;
  }
  all_columns_ = scratch_;
  state_ = ChartState::kSolved;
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
      rows_[member].hand = HandMark::kFolded;
      group.push_back({rows_[member].term});
    }
    group.back().marker = kMarkerGroupLast;
    groups.push_back(std::move(group));
  }
  for (const auto& group : groups) solution.insert(solution.end(), group.begin(), group.end());
  return solution;
}

}  // namespace zel
