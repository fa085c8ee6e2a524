// The minimum cover of a chart.
#include "minimize/chart_minimum_cover.h"

#include <map>
#include <vector>

namespace zel {

// Builds a smaller covering problem from the open rows and the remaining columns, searches it, and
// maps the answer back through chart_row. The chart is changed only by ChooseRows, after a
// complete search; on an early return it is as it was.
ChartCoverOutcome CompleteWithMinimumCover(PrimeImplicantChart& chart,
                                           std::chrono::milliseconds time_limit,
                                           const CoverSearchPoll& poll) {
  const auto start = std::chrono::steady_clock::now();
  ChartCoverOutcome outcome;
  const ColumnSet& remaining = chart.Remaining();
  std::vector<std::uint32_t> column_index(chart.Columns().size(), 0);
  CoverProblem problem;
  // Remaining columns get consecutive numbers: if 3 and 7 remain they become 0 and 1. Other
  // entries stay 0 but are not read, since each cover is first cut down to the remaining columns.
  remaining.ForEach(
      [&](std::size_t c) { column_index[c] = static_cast<std::uint32_t>(problem.column_count++); });
  std::vector<std::size_t> chart_row;
  std::vector<ColumnSet> restricted;
  for (std::size_t row = 0; row < chart.Rows().size(); ++row) {
    if (chart.Rows()[row].status != RowStatus::kOpen) continue;
    ColumnSet cover = chart.CoverOf(row).And(remaining);
    if (cover.None()) continue;
    std::vector<std::uint32_t> columns;
    cover.ForEach([&](std::size_t c) { columns.push_back(column_index[c]); });
    problem.rows.push_back(std::move(columns));
    problem.costs.push_back(chart.Rows()[row].prime.literals);
    // These two lists grow in step with problem.rows, so one index serves all three.
    chart_row.push_back(row);
    restricted.push_back(std::move(cover));
  }
  // The time spent building the problem is taken off the limit given to the search.
  const auto spent = std::chrono::duration_cast<std::chrono::milliseconds>(
      std::chrono::steady_clock::now() - start);
  int selected_by_rules = 0;
  for (const ChartRow& row : chart.Rows()) {
    if (row.status == RowStatus::kSelected) ++selected_by_rules;
  }
  const auto selected = static_cast<std::size_t>(selected_by_rules);
  // The figures shown during the search count the rows the rules selected, as the statement.
  CoverSearchPoll counted;
  if (poll) {
    // A best of 0 means nothing found and must stay 0. With 4 rows selected by the rules, a best
    // of 3 is reported as 7.
    counted = [&](std::size_t best, std::size_t at_least) {
      return poll(best == 0 ? 0 : selected + best, selected + at_least);
    };
  }
  const MinimumCover cover = FindMinimumCover(problem, time_limit - spent, counted);
  if (!cover.complete) return outcome;

  // The chosen rows, and every open row with the same cover over the remaining columns.
  std::map<std::vector<std::uint64_t>, bool> chosen_covers;
  // Rows with equal words cover the same remaining columns, so the map finds every equivalent of a
  // chosen row.
  for (std::size_t r : cover.rows) chosen_covers[restricted[r].Words()] = true;
  std::vector<std::size_t> rows;
  for (std::size_t r = 0; r < chart_row.size(); ++r) {
    if (chosen_covers.contains(restricted[r].Words())) rows.push_back(chart_row[r]);
  }
  chart.ChooseRows(rows);
  outcome.found = true;
  outcome.proven = cover.proven;
  outcome.interrupted = cover.interrupted;
  // Counts the rows of the cover, not the equivalent rows added beside them: 4 selected and a
  // cover of 3 give 7, however many equivalents were chosen too.
  outcome.primes = selected + cover.rows.size();
  outcome.at_least = selected + cover.lower_bound;
  return outcome;
}

std::string CoverStatement(const ChartCoverOutcome& outcome) {
  if (!outcome.found) return {};
  const auto primes = [](std::size_t count) {
    return std::to_string(count) + (count == 1 ? " Prime" : " Primes");
  };
  if (outcome.proven) return "Minimum Cover: " + primes(outcome.primes) + " (Proven)";
  return "Best Cover Found: " + primes(outcome.primes) + " (At Least " +
         std::to_string(outcome.at_least) + " Needed)";
}

}  // namespace zel
