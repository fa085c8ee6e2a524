// The minimum cover against a plain enumeration: on seeded random set-cover problems and on
// the stuck charts of seeded random truth tables, the cover has exactly the fewest rows there
// are, covers every column, and is proven; a stopped search still hands back a cover.
#include "minimize/minimum_cover.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <vector>

#include "minimize/chart_driver.h"
#include "minimize/chart_minimum_cover.h"
#include "minimize/cover_local_search.h"
#include "minimize/exact_minimization.h"
#include "minimize/prime_implicants.h"
#include "support/random_truth_tables.h"

namespace zel {
namespace {

using testing::SeededRandom;

// The fewest rows covering every column, by trying every subset in order of size.
std::size_t EnumeratedMinimum(const CoverProblem& problem) {
  // Brute force: each subset of rows is a bit pattern from 0 to 2^rows - 1, so rows must stay
  // below 32 and the time doubles with each row. RandomProblem makes at most 14 rows, which is
  // 16384 subsets.
  const std::size_t rows = problem.rows.size();
  std::vector<std::uint32_t> masks(rows, 0);
  for (std::size_t r = 0; r < rows; ++r) {
    // Bit c stands for column c, so the coverage of a subset is the OR of its rows' masks.
    for (std::uint32_t c : problem.rows[r]) masks[r] |= 1u << c;
  }
  // One bit per column, which works for up to 31 columns; 3 columns give binary 111.
  const std::uint32_t all = (1u << problem.column_count) - 1;
  // One more than the largest subset, so the first covering subset replaces it. It comes back
  // unchanged when no subset covers all columns.
  std::size_t best = rows + 1;
  for (std::uint32_t subset = 0; subset < (1u << rows); ++subset) {
    const std::size_t size = static_cast<std::size_t>(std::popcount(subset));
    // Subsets come in numeric order, so their sizes go up and down: 3 (two rows) comes before 4
    // (one row). The loop therefore has to run to the end, and subsets that cannot improve on the
    // best are skipped before their coverage is worked out.
    if (size >= best) continue;
    std::uint32_t covered = 0;
    for (std::size_t r = 0; r < rows; ++r) {
      if ((subset >> r & 1) != 0) covered |= masks[r];
    }
    if (covered == all) best = size;
  }
  return best;
}

// Works from the problem's rows alone, so what the solver reports about its own cover plays no
// part. A problem without columns counts as covered.
bool CoversEveryColumn(const CoverProblem& problem, const std::vector<std::size_t>& rows) {
  std::vector<bool> covered(problem.column_count, false);
  for (std::size_t r : rows) {
    for (std::uint32_t c : problem.rows[r]) covered[c] = true;
  }
  return std::all_of(covered.begin(), covered.end(), [](bool b) { return b; });
}

// The numbers come from one seeded generator in a fixed order, so a seed names a problem; adding
// or moving a draw changes the problems the tests run on. The sizes, 3 to 12 columns and 2 to 14
// rows, keep EnumeratedMinimum quick.
CoverProblem RandomProblem(std::uint64_t seed) {
  SeededRandom random(seed);
  CoverProblem problem;
  problem.column_count = 3 + random.Below(10);
  const std::size_t rows = 2 + random.Below(13);
  const std::uint32_t density = 15 + random.Below(40);
  for (std::size_t r = 0; r < rows; ++r) {
    std::vector<std::uint32_t> columns;
    for (std::uint32_t c = 0; c < problem.column_count; ++c) {
      if (random.Percent(density)) columns.push_back(c);
    }
    problem.rows.push_back(columns);
    problem.costs.push_back(static_cast<std::uint8_t>(random.Below(13)));
  }
  // Every column gets a row, so that a cover exists.
  for (std::uint32_t c = 0; c < problem.column_count; ++c) {
    // The row drawn may hold c already, and c goes to the end of its list, so rows can have
    // duplicates and be out of order until the cleanup below.
    problem.rows[random.Below(static_cast<std::uint32_t>(rows))].push_back(c);
  }
  for (auto& columns : problem.rows) {
    std::sort(columns.begin(), columns.end());
    // unique drops equal neighbours, so it depends on the sort before it: {2, 5, 2} becomes {2, 2,
    // 5} and then {2, 5}.
    columns.erase(std::unique(columns.begin(), columns.end()), columns.end());
  }
  return problem;
}

TEST(MinimumCoverTest, RandomProblemsGetTheFewestRowsThereAre) {
  for (std::uint64_t seed = 1; seed <= 300; ++seed) {
    const CoverProblem problem = RandomProblem(seed);
    const MinimumCover cover = FindMinimumCover(problem);
    // Fatal, because the size and the coverage of the rows mean nothing without a complete cover.
    ASSERT_TRUE(cover.complete) << seed;
    EXPECT_EQ(cover.rows.size(), EnumeratedMinimum(problem)) << seed;
    EXPECT_TRUE(CoversEveryColumn(problem, cover.rows)) << seed;
    EXPECT_TRUE(cover.proven) << seed;
    // A proven minimum is one whose lower bound has met its size, so the two must agree.
    EXPECT_EQ(cover.lower_bound, cover.rows.size()) << seed;
    EXPECT_TRUE(std::is_sorted(cover.rows.begin(), cover.rows.end())) << seed;
  }
}

TEST(MinimumCoverTest, TheLocalSearchKeepsACoverAndMakesItNoLarger) {
  // A function rather than a fixed time, so that each seed gets its own 2 ms counted from its own
  // call.
  const auto soon = [] { return std::chrono::steady_clock::now() + std::chrono::milliseconds(2); };
  for (std::uint64_t seed = 1; seed <= 100; ++seed) {
    const CoverProblem problem = RandomProblem(seed);
    // Rows in order until every column is covered.
    std::vector<std::uint32_t> cover;
    std::vector<std::size_t> as_rows;
    std::vector<bool> covered(problem.column_count, false);
    for (std::uint32_t r = 0; r < problem.rows.size(); ++r) {
      bool adds = false;
      // A row is taken if it covers at least one new column, however few. Such a cover often has
      // rows to spare, which gives the local search something to remove.
      for (std::uint32_t c : problem.rows[r]) adds = adds || !covered[c];
      if (!adds) continue;
      cover.push_back(r);
      for (std::uint32_t c : problem.rows[r]) covered[c] = true;
    }
    const std::size_t start = cover.size();
    ImproveCover(problem, cover, soon(), 0, {});
    // The search works on 32-bit row numbers and CoversEveryColumn takes size_t, hence the copy.
    as_rows.assign(cover.begin(), cover.end());
    EXPECT_TRUE(CoversEveryColumn(problem, as_rows)) << seed;
    // Bounds instead of an exact size: within 2 ms the search need not reach the minimum, but it
    // must not end above the start or below what enumeration proves possible.
    EXPECT_LE(cover.size(), start) << seed;
    EXPECT_GE(cover.size(), EnumeratedMinimum(problem)) << seed;
  }
  // Thirty single columns, and ten rows of three that partition them: from the singles the
  // search finds the ten.
  CoverProblem problem;
  problem.column_count = 30;
  std::vector<std::uint32_t> cover;
  for (std::uint32_t c = 0; c < 30; ++c) {
    problem.rows.push_back({c});
    cover.push_back(c);
  }
  // These are rows 30 to 39: k = 0 gives {0, 1, 2} and k = 9 gives {27, 28, 29}. Each can replace
  // three single rows of the starting cover.
  for (std::uint32_t k = 0; k < 10; ++k) problem.rows.push_back({3 * k, 3 * k + 1, 3 * k + 2});
  // Equal costs, so the number of rows alone separates the covers.
  problem.costs.assign(problem.rows.size(), 2);
  ImproveCover(problem, cover, std::chrono::steady_clock::now() + std::chrono::seconds(2), 10, {});
  // No row covers more than three columns, so 30 columns need at least 10 rows and the result
  // cannot be smaller.
  EXPECT_EQ(cover.size(), 10u);
}

TEST(MinimumCoverTest, TiesGoToTheFewestLiterals) {
  // Columns 0..3 in a ring of four rows, and a fifth row covering 0 and 2 at a high cost: two
  // rows suffice either way ({0-1, 2-3} or {1-2, 3-0}); the cheaper pair wins.
  CoverProblem problem;
  problem.column_count = 4;
  problem.rows = {{0, 1}, {1, 2}, {2, 3}, {0, 3}, {0, 2}};
  // Rows 0 and 2 cost 5 + 5 = 10, rows 1 and 3 cost 1 + 1 = 2. Row 4 costs 0, but it leaves
  // columns 1 and 3, which no single row covers, so it would take three rows: the row count is
  // compared before the cost.
  problem.costs = {5, 1, 5, 1, 0};
  const MinimumCover cover = FindMinimumCover(problem);
  EXPECT_TRUE(cover.proven);
  EXPECT_EQ(cover.rows, (std::vector<std::size_t>{1, 3}));
}

TEST(MinimumCoverTest, AColumnNoRowCoversHasNoCover) {
  CoverProblem problem;
  problem.column_count = 3;
  // Column 2 is in no row. The result must be empty and marked incomplete, not the partial cover
  // made of row 0.
  problem.rows = {{0, 1}};
  problem.costs = {1};
  const MinimumCover cover = FindMinimumCover(problem);
  EXPECT_FALSE(cover.complete);
  EXPECT_TRUE(cover.rows.empty());
}

// A ring of 2k + 1 columns whose rows cover three neighbours each: the rules leave all of it.
CoverProblem Ring(std::uint32_t columns, std::uint32_t span) {
  CoverProblem problem;
  problem.column_count = columns;
  for (std::uint32_t r = 0; r < columns; ++r) {
    std::vector<std::uint32_t> covered;
    // The modulo closes the ring: with 7 columns and a span of 3, row 5 covers 5, 6 and 0, which
    // the sort turns into 0, 5, 6.
    for (std::uint32_t k = 0; k < span; ++k) covered.push_back((r + k) % columns);
    std::sort(covered.begin(), covered.end());
    problem.rows.push_back(covered);
    problem.costs.push_back(3);
  }
  return problem;
}

TEST(MinimumCoverTest, RingsAreSolvedExactly) {
  for (std::uint32_t columns : {7u, 10u, 31u, 100u}) {
    const MinimumCover cover = FindMinimumCover(Ring(columns, 3));
    EXPECT_TRUE(cover.proven) << columns;
    // Columns divided by three, rounded up: 7 gives 3, 10 gives 4, 31 gives 11 and 100 gives 34.
    // Fewer rows cannot reach all columns, and stepping round the ring three at a time needs no
    // more.
    EXPECT_EQ(cover.rows.size(), (columns + 2) / 3) << columns;
  }
}

TEST(MinimumCoverTest, AStoppedSearchKeepsACoverAndABound) {
  const testing::RandomTruthTable table = testing::MakeRandomTruthTable(12, {40, 0, 0, 40}, 1);
  PrimeImplicantProgress silent;
  std::vector<PrimeImplicant> primes;
  PrimeImplicantRequest request{12, table.outputs, table.minimize_mask, table.dont_care_mask, ""};
  ASSERT_EQ(FindPrimeImplicants(request, silent, primes), kOk);
  PrimeImplicantChart chart = PrimeImplicantChart::Build(12, table.outputs, table.minimize_mask,
                                                         primes, std::string(12, 'V'));
  // The chart has to be stuck here; had the rules solved it, there would be no search to stop.
  ASSERT_EQ(ReduceChart(chart, nullptr, ReductionOrder::kRowsThenEssentials), kChartStuck);
  int polls = 0;
  const auto start = std::chrono::steady_clock::now();
  const ChartCoverOutcome outcome =
      CompleteWithMinimumCover(chart, kCoverTimeLimit, [&](std::size_t, std::size_t) {
        // Returning true stops the search, so it ends at the third poll, long before its own time
        // limit.
        return ++polls >= 3;  // Esc after about 60 ms
      });
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3));
  ASSERT_TRUE(outcome.found);
  EXPECT_FALSE(outcome.proven);
  EXPECT_GT(outcome.at_least, 0u);
  // Strictly less: if the bound had reached the number of primes, the cover would be proven.
  EXPECT_LT(outcome.at_least, outcome.primes);
  // Although it was stopped, the best cover found has been entered in the chart, which is left
  // solved with no column open.
  EXPECT_EQ(chart.State(), ChartState::kSolved);
  EXPECT_EQ(chart.UncoveredCount(), 0);
  EXPECT_EQ(CoverStatement(outcome), "Best Cover Found: " + std::to_string(outcome.primes) +
                                         " Primes (At Least " + std::to_string(outcome.at_least) +
                                         " Needed)");
}

// Whether `depth` open primes can cover the columns left, by trying every open prime of the
// first uncovered column in turn.
bool CoverableWith(const PrimeImplicantChart& chart, const ColumnSet& uncovered,
                   std::size_t depth) {
  // Tested before the depth, so that nothing left to cover succeeds even with no primes left to
  // spend.
  if (uncovered.None()) return true;
  if (depth == 0) return false;
  // Starts past the last column, so the smallest uncovered index replaces it whatever the order of
  // the visits.
  std::size_t first = chart.Columns().size();
  uncovered.ForEach([&](std::size_t c) { first = std::min(first, c); });
  for (std::size_t row = 0; row < chart.Rows().size(); ++row) {
    // Any cover must contain a row that covers this column, so trying just those rows misses no
    // solution and keeps the branching small.
    if (chart.Rows()[row].status != RowStatus::kOpen || !chart.Covers(row, first)) continue;
    // A copy for each branch, so the next row starts again from the same uncovered columns.
    ColumnSet rest = uncovered;
    chart.CoverOf(row).ForEach([&](std::size_t c) { rest.Reset(c); });
    if (CoverableWith(chart, rest, depth - 1)) return true;
  }
  return false;
}

// Tries 0, 1, 2, ... primes, so the first depth that works is the minimum. The open rows must be
// able to cover all remaining columns together, or the loop would not end.
std::size_t FewestPrimes(const PrimeImplicantChart& chart) {
  std::size_t depth = 0;
  while (!CoverableWith(chart, chart.Remaining(), depth)) ++depth;
  return depth;
}

TEST(MinimumCoverTest, StuckChartsOfRandomTablesGetTheFewestPrimes) {
  int stuck = 0;
  for (std::uint64_t seed = 1; seed <= 120; ++seed) {
    // Four to six variables, which keeps the exhaustive FewestPrimes affordable: seed 1 gives 5,
    // seed 2 gives 6, seed 3 gives 4.
    const int n = 4 + static_cast<int>(seed % 3);
    const testing::RandomTruthTable table = testing::AnyTruthTable(n, seed);
    FunctionRecord function;
    function.n = static_cast<std::uint16_t>(n);
    function.configuration_mask = FullMask(n);
    // Up to and including n: the name of the output follows those of the variables.
    for (int i = 0; i <= n; ++i) function.variable_names[static_cast<std::size_t>(i)] = "V";
    function.output_codes = table.outputs;
    function.minimize_mask = table.minimize_mask;
    function.dont_care_mask = table.dont_care_mask;
    function.excluded_mask = table.excluded_mask;
    PrimeImplicantProgress silent;
    ASSERT_EQ(PrimeImplicants(function, true, silent), kOk);
    std::unique_ptr<ExactChart> chart;
    if (MinimizeWithChart(function, nullptr, ReductionOrder::kRowsThenEssentials, chart) !=
        kChartStuck) {
      // A table the rules solve leaves nothing for the minimum cover to complete.
      continue;
    }
    ++stuck;
    PrimeImplicantChart& c = chart->Chart();
    // Both numbers are taken before CompleteWithMinimumCover, which selects primes and leaves no
    // columns to count over.
    const std::size_t fewest = FewestPrimes(c);
    const std::size_t selected = static_cast<std::size_t>(c.SelectedCount());
    const ChartCoverOutcome outcome = CompleteWithMinimumCover(c);
    ASSERT_TRUE(outcome.found) << seed;
    EXPECT_TRUE(outcome.proven) << seed;
    // The outcome counts the primes the rules had already selected as well as those the search
    // added.
    EXPECT_EQ(outcome.primes, selected + fewest) << seed;
    chart->SetCoverStatement(CoverStatement(outcome));
    chart->ApplySolution();
    // The solution: each group stands for one prime.
    std::size_t primes = 0;
    // Leaving out the last member makes a pair count as one prime; larger groups are corrected
    // below.
    for (const Term& term : function.terms) primes += term.label != kLabelGroupLast ? 1 : 0;
    std::size_t in_groups = 0;
    bool inside = false;
    for (const Term& term : function.terms) {
      if (term.label == kLabelGroupFirst) inside = true;
      if (inside) ++in_groups;
      if (term.label == kLabelGroupLast) {
        inside = false;
        // A group of four was counted as three above and has in_groups = 4, so 2 is taken off and
        // one prime remains. A pair takes off 0.
        primes -= in_groups - 2;  // the members between first and last
        in_groups = 0;
      }
    }
    EXPECT_EQ(primes, selected + fewest) << seed;
    EXPECT_EQ(function.cover_statement, "Minimum Cover: " + std::to_string(outcome.primes) +
                                            (outcome.primes == 1 ? " Prime" : " Primes") +
                                            " (Proven)");
    for (int config = 0; config < function.ConfigurationCount(); ++config) {
      bool covered = false;
      for (const Term& term : function.terms) {
        // A term covers a configuration if its ones are all set there and its zeros are all clear.
        // The complement also sets the bits above the variables, which configuration_mask removes.
        covered = covered ||
                  ((term.ones_mask & config) == term.ones_mask &&
                   (term.zeros_mask & ~config & function.configuration_mask) == term.zeros_mask);
      }
      const OutputCode code = function.output_codes[static_cast<std::size_t>(config)];
      // Codes are bits tested against masks. A configuration in neither the minimized nor the
      // excluded set may be covered or not, so nothing is expected of it.
      if ((code & function.minimize_mask) != 0) {
        EXPECT_TRUE(covered) << seed << " " << config;
      }
      if ((code & function.excluded_mask) != 0) {
        EXPECT_FALSE(covered) << seed << " " << config;
      }
    }
  }
  // Seeds whose chart is solved by the rules are skipped, so without this the test could pass
  // having checked nothing.
  EXPECT_GT(stuck, 10);
}

}  // namespace
}  // namespace zel
