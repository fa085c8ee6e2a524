// The prime implicant chart: primes as rows, configurations to minimize as columns; its four
// reduction rules, minimization by hand, and the solution built from the chosen rows. Every
// change records the step at which it happened, so a display can show any earlier step.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "minimize/column_set.h"
#include "minimize/prime_implicants.h"

namespace zel {

enum class ChartState : std::uint8_t { kWorking = 1, kStuck = 2, kSolved = 3 };
enum class RowStatus : std::uint8_t { kOpen = 0, kSelected = 1, kRemoved = 2 };
enum class HandMark : std::uint8_t { kNone = 0, kMarked = 1, kFolded = 2 };

// A pass of rules: rule R then rule E by default; rule E, C, then L with the /T switch.
enum class ReductionOrder { kRowsThenEssentials, kEssentialsColumnsLiterals };

// The group marker a solution term carries (the term's label byte).
inline constexpr std::uint8_t kMarkerNone = 0;
inline constexpr std::uint8_t kMarkerGroupFirst = 1;
inline constexpr std::uint8_t kMarkerGroupLast = 2;

struct ChartRow {
  std::size_t term = 0;  // position of the prime in the list the chart was built from
  PrimeImplicant prime;
  std::string text;  // "1", "0", "-" per variable
  int step = -1;     // step of selection or removal; -1 while open
  RowStatus status = RowStatus::kOpen;
  HandMark hand = HandMark::kNone;
};

struct ChartColumn {
  std::uint16_t ones = 0;
  std::uint16_t zeros = 0;
  std::string text;       // "1" or "0" per variable
  int step_covered = -1;  // step of covering or removal; -1 while uncovered
  int cover_count = 0;    // rows not removed by dominance that cover it
  int hand_count = 0;     // rows chosen by hand that cover it
};

struct SolutionTerm {
  std::size_t term = 0;  // position of the prime in the list the chart was built from
  std::uint8_t marker = kMarkerNone;

  friend bool operator==(const SolutionTerm&, const SolutionTerm&) = default;
};

class PrimeImplicantChart {
 public:
  // Columns: every configuration whose output meets `minimize_mask`, in number order. Rows: the
  // primes in the order given that cover at least one column. `letters`: the first letter of
  // each variable's name.
  static PrimeImplicantChart Build(int variables, std::span<const std::uint8_t> outputs,
                                   std::uint8_t minimize_mask,
                                   std::span<const PrimeImplicant> primes, std::string letters);

  int Variables() const { return variables_; }
  const std::string& Letters() const { return letters_; }
  const std::vector<ChartRow>& Rows() const { return rows_; }
  const std::vector<ChartColumn>& Columns() const { return columns_; }
  // Positions of the primes that cover no column (only don't cares): they got no row.
  const std::vector<std::size_t>& DroppedTerms() const { return dropped_; }
  int Step() const { return step_; }
  int SelectedCount() const { return selected_count_; }
  int UncoveredCount() const { return uncovered_count_; }
  ChartState State() const { return state_; }

  bool Covers(std::size_t row, std::size_t column) const { return covers_[row].Test(column); }
  const ColumnSet& CoverOf(std::size_t row) const { return covers_[row]; }
  // Columns not covered by the reductions.
  const ColumnSet& Remaining() const { return remaining_; }
  // When stuck: the columns not covered by the reductions nor by a prime chosen by hand.
  const ColumnSet& HandRemaining() const { return scratch_; }
  // The columns over which equal covers fold rows into a group of equivalent primes.
  const ColumnSet& AllColumns() const { return all_columns_; }

  // As the chart stood after `step`.
  bool RowOpenAt(std::size_t row, int step) const {
    return rows_[row].step < 0 || rows_[row].step > step;
  }
  bool ColumnUncoveredAt(std::size_t column, int step) const {
    return columns_[column].step_covered < 0 || columns_[column].step_covered > step;
  }

  // The rules: each is one step and answers whether it changed anything.
  bool RuleEssential();         // E: primes that alone cover a column
  bool RuleColumnDominance();   // C: at most one column
  bool RuleRowDominance();      // R: all pairs of rows
  bool RuleLiteralDominance();  // L: at most one row
  // One pass of rules; the state becomes solved when no column remains, stuck when nothing
  // changed. When stuck, the hand-remaining set starts as a copy of the remaining set.
  ChartState ApplyPass(ReductionOrder order);

  // Alt-A: every row open and chosen; solved.
  void SelectAllPrimes();
  // Alt-R in the step display: every open row chosen, grouped over the remaining columns.
  void SelectRemainingPrimes();

  // By hand, on a stuck chart. Each answers false (and changes nothing) when the row does not
  // allow it.
  bool AddPrime(std::size_t row);     // an open row not yet chosen
  bool RemovePrime(std::size_t row);  // an open row chosen by hand
  // F10: only when every column is covered; groups are then formed over the columns the
  // reductions left.
  bool FinishByHand();
  // Alt-R by hand: every open row chosen, grouped over the columns not yet covered by hand.
  void SelectRemainingPrimesByHand();
  // Alt-M: the hand choices are replaced by `rows` (open rows), as if chosen one by one; a chart
  // still being reduced goes on by hand from its remaining set. When they cover every column,
  // groups form over the columns the reductions left, as after F10.
  void ChooseRows(std::span<const std::size_t> rows);

  // The selected and chosen rows in row order, then the groups of equivalent primes, each first
  // term marked 1 and last 2.
  std::vector<SolutionTerm> BuildSolution();

 private:
  void Select(std::size_t row);
  void RemoveRow(std::size_t row);
  void RemoveColumn(std::size_t column);
  // Each row's cover restricted to the remaining set, as its non-zero words, kept while the
  // remaining set stays the same.
  void RefreshRestricted();
  bool RestrictedWithin(std::size_t part, std::size_t whole) const;
  // The rows after `after` that may contain or lie within `row` (restricted), in row order.
  void GatherPartners(std::size_t row, std::size_t after, std::vector<std::size_t>& partners);

  int variables_ = 0;
  std::string letters_;
  std::vector<ChartRow> rows_;
  std::vector<ChartColumn> columns_;
  std::vector<ColumnSet> covers_;                          // per row, over columns
  std::vector<ColumnSet> column_rows_;                     // per column, over rows (rule C)
  std::vector<std::vector<std::size_t>> column_row_list_;  // per column, covering rows in order
  std::vector<std::size_t> dropped_;
  int step_ = 0;
  int selected_count_ = 0;
  int uncovered_count_ = 0;
  ChartState state_ = ChartState::kWorking;
  ColumnSet remaining_;
  ColumnSet scratch_;
  ColumnSet all_columns_;
  // Rule C: a pair of columns that does not qualify never will (the relation is over all rows
  // and the remaining set only shrinks), so the search resumes where it stopped.
  std::size_t column_pair_i_ = 0;
  std::size_t column_pair_j_ = 1;
  // Changes whenever the remaining set (or the rows' status, by Alt-A) changes.
  std::uint64_t remaining_version_ = 1;
  std::uint64_t restricted_version_ = 0;
  std::vector<std::vector<std::pair<std::size_t, std::uint64_t>>> restricted_;
  std::vector<std::size_t> restricted_count_;
  std::vector<std::size_t> empty_rows_;
  std::vector<std::size_t> first_column_;               // per row with a restricted cover
  std::vector<std::vector<std::size_t>> first_bucket_;  // per column: rows it is first of
  std::vector<std::uint64_t> stamp_;
  std::uint64_t stamp_value_ = 0;
  // Rule L: where the last search stopped, valid while the remaining set is the same.
  std::uint64_t literal_cursor_version_ = 0;
  std::size_t literal_cursor_row_ = 0;
  std::size_t literal_cursor_after_ = 0;
};

}  // namespace zel
