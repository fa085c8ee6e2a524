// Every minimal cover against a plain enumeration of all subsets of rows: on seeded random
// problems full of equal and nested rows, and on the charts of seeded random truth tables,
// exactly the covers with the fewest rows there are, each once, the cheapest first; the
// cheapest few when fewer are kept; a stopped search says so.
#include "minimize/minimal_covers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <tuple>
#include <vector>

#include "minimize/chart_minimal_models.h"
#include "minimize/prime_implicants.h"
#include "support/random_truth_tables.h"

namespace zel {
namespace {

using testing::SeededRandom;

// Every subset of rows that covers all columns with the fewest rows, cheapest first.
std::vector<CostedCover> EnumeratedMinimalCovers(const CoverProblem& problem) {
  // Brute force serves as the reference: each subset of rows is a bit pattern, so the work doubles
  // with every row and both rows and columns must stay below 32 for the shifts. Fourteen rows mean
  // 16384 subsets.
  const std::size_t rows = problem.rows.size();
  std::vector<std::uint32_t> masks(rows, 0);
  for (std::size_t r = 0; r < rows; ++r) {
    for (std::uint32_t c : problem.rows[r]) masks[r] |= 1u << c;
  }
  // One bit per column: 5 columns give 31, binary 11111. A subset is a cover when its rows' masks
  // together equal this.
  const std::uint32_t all = (1u << problem.column_count) - 1;
  std::vector<CostedCover> best;
  // One more than any subset can hold, so the first cover met is always accepted. If no subset
  // covers everything, the result stays empty.
  std::size_t fewest = rows + 1;
  for (std::uint32_t subset = 0; subset < (1u << rows); ++subset) {
    const std::size_t size = static_cast<std::size_t>(std::popcount(subset));
    // Equal size must pass, since ties are further minimal covers; only larger subsets are
    // skipped.
    if (size > fewest) continue;
    std::uint32_t covered = 0;
    CostedCover cover;
    for (std::uint32_t r = 0; r < rows; ++r) {
      if ((subset >> r & 1) == 0) continue;
      covered |= masks[r];
      // Rows are visited in rising order, so each list is already sorted and can be compared
      // directly with the search's result.
      cover.rows.push_back(r);
      cover.cost += problem.costs[r];
    }
    if (covered != all) continue;
    // A strictly smaller cover makes all earlier ones worthless. With covers of size 4, 3, 3 met
    // in turn, the first is dropped and the two of size 3 remain.
    if (size < fewest) best.clear();
    fewest = size;
    best.push_back(cover);
  }
  // Equal costs are ordered by their row lists. No two subsets have the same list, so the order is
  // fully determined and whole vectors can be compared.
  std::sort(best.begin(), best.end(), [](const CostedCover& a, const CostedCover& b) {
    return std::tie(a.cost, a.rows) < std::tie(b.cost, b.rows);
  });
  return best;
}

// Rows are random, copies of earlier rows, or parts of them: equal and nested rows are what
// the rules' row dominance would wrongly drop.
CoverProblem RandomProblem(std::uint64_t seed) {
  SeededRandom random(seed);
  CoverProblem problem;
  problem.column_count = 2 + random.Below(11);
  const std::size_t rows = 1 + random.Below(14);
  const std::uint32_t density = 15 + random.Below(45);
  for (std::size_t r = 0; r < rows; ++r) {
    std::vector<std::uint32_t> columns;
    // The first row has no earlier row to copy from, so it is always drawn column by column.
    if (r > 0 && random.Percent(35)) {
      for (std::uint32_t c : problem.rows[random.Below(static_cast<std::uint32_t>(r))]) {
        if (random.Percent(70)) columns.push_back(c);
      }
    } else {
      for (std::uint32_t c = 0; c < problem.column_count; ++c) {
        if (random.Percent(density)) columns.push_back(c);
      }
    }
    // Thinning or a low density can leave nothing; such a row gets one random column, so no row is
    // empty.
    if (columns.empty())
      columns.push_back(random.Below(static_cast<std::uint32_t>(problem.column_count)));
    problem.rows.push_back(columns);
    // Few distinct costs make ties frequent, which exercises the ordering by row list.
    problem.costs.push_back(static_cast<std::uint8_t>(random.Below(4)));
  }
  // Each column is added to some row, so a cover always exists. ExpectAllMinimalCovers relies on
  // this when it reads the front of the expected list.
  for (std::uint32_t c = 0; c < problem.column_count; ++c) {
    problem.rows[random.Below(static_cast<std::uint32_t>(rows))].push_back(c);
  }
  // The step above may append a column out of order or one the row already has; sorting first is
  // what lets unique remove the duplicates.
  for (auto& columns : problem.rows) {
    std::sort(columns.begin(), columns.end());
    columns.erase(std::unique(columns.begin(), columns.end()), columns.end());
  }
  return problem;
}

// Needs a problem that has a cover and is small enough to enumerate. A failed ASSERT leaves only
// this helper, so a loop calling it goes on to the next seed.
void ExpectAllMinimalCovers(const CoverProblem& problem, const std::string& label) {
  const std::vector<CostedCover> expected = EnumeratedMinimalCovers(problem);
  const MinimalCovers found = FindMinimalCovers(problem);
  ASSERT_TRUE(found.complete) << label;
  EXPECT_TRUE(found.rows_proven) << label;
  EXPECT_TRUE(found.all_found) << label;
  EXPECT_EQ(found.rows, expected.front().rows.size()) << label;
  // The bound meeting the size found is what shows that no smaller cover exists.
  EXPECT_EQ(found.lower_bound, found.rows) << label;
  EXPECT_EQ(found.count, expected.size()) << label;
  EXPECT_EQ(found.covers, expected) << label;  // each once, in the same order
  // Kept fewer: the cheapest, the count still every one.
  const MinimalCovers three = FindMinimalCovers(problem, 3);
  EXPECT_EQ(three.count, expected.size()) << label;
  const std::size_t kept = std::min<std::size_t>(3, expected.size());
  ASSERT_EQ(three.covers.size(), kept) << label;
  // Only costs are compared here, so covers of equal cost may stand in for each other when fewer
  // are kept.
  for (std::size_t k = 0; k < kept; ++k) {
    EXPECT_EQ(three.covers[k].cost, expected[k].cost) << label << " cover " << k;
  }
}

TEST(MinimalCoversTest, RandomProblemsGetExactlyEveryMinimalCover) {
  for (std::uint64_t seed = 1; seed <= 200; ++seed) {
    ExpectAllMinimalCovers(RandomProblem(seed), "seed " + std::to_string(seed));
  }
}

TEST(MinimalCoversTest, TheChartsOfRandomTruthTablesGetExactlyEveryMinimalModel) {
  int checked = 0;
  // Charts that are too large are skipped below, so more seeds are offered than the 120 charts
  // wanted.
  for (std::uint64_t seed = 1; seed <= 300 && checked < 120; ++seed) {
    const int variables = 3 + static_cast<int>(seed % 3);
    const testing::RandomTruthTable table =
        testing::MakeRandomTruthTable(variables, {35, 10, 0, 25}, seed);
    PrimeImplicantProgress silent;
    std::vector<PrimeImplicant> primes;
    PrimeImplicantRequest request{variables, table.outputs, table.minimize_mask,
                                  table.dont_care_mask, ""};
    ASSERT_EQ(FindPrimeImplicants(request, silent, primes), kOk);
    const PrimeImplicantChart chart = PrimeImplicantChart::Build(
        variables, table.outputs, table.minimize_mask, primes, std::string(12, 'V'));
    // Sixteen rows keep the enumeration to 65536 subsets, and 31 columns is the most the 32-bit
    // column mask can take.
    if (chart.Rows().size() > 16 || chart.Columns().size() > 31 || chart.Columns().empty()) {
      continue;
    }
    ++checked;
    CoverProblem problem;
    problem.column_count = chart.Columns().size();
    for (std::size_t r = 0; r < chart.Rows().size(); ++r) {
      std::vector<std::uint32_t> columns;
      chart.CoverOf(r).ForEach(
          [&](std::size_t c) { columns.push_back(static_cast<std::uint32_t>(c)); });
      problem.rows.push_back(columns);
      // The literal count is the cost, so the enumeration ranks covers as the models are expected
      // to be ranked, by total literals.
      problem.costs.push_back(chart.Rows()[r].prime.literals);
    }
    const std::vector<CostedCover> expected = EnumeratedMinimalCovers(problem);
    const ChartModels models = FindChartModels(chart, kAllCovers);
    ASSERT_TRUE(models.found) << seed;
    EXPECT_TRUE(models.proven && models.all_found) << seed;
    EXPECT_EQ(models.count, expected.size()) << seed;
    // Must stop here on a mismatch, because the loop below indexes both lists by the same k.
    ASSERT_EQ(models.models.size(), expected.size()) << seed;
    std::set<std::vector<std::size_t>> distinct;
    for (std::size_t k = 0; k < expected.size(); ++k) {
      EXPECT_EQ(models.models[k].rows,
                std::vector<std::size_t>(expected[k].rows.begin(), expected[k].rows.end()))
          << seed;
      EXPECT_EQ(models.models[k].literals, expected[k].cost) << seed;
      distinct.insert(models.models[k].rows);
    }
    EXPECT_EQ(distinct.size(), expected.size()) << seed;
  }
  // Guards against the size filter skipping so many charts that the test would pass while checking
  // little.
  EXPECT_GE(checked, 60);
}

TEST(MinimalCoversTest, IndependentPartsMultiply) {
  // Five separate pairs of columns, each covered by either of two equal rows and by neither
  // alone otherwise: 2^5 minimal covers of five rows, and one column every cover needs.
  CoverProblem problem;
  problem.column_count = 11;
  for (std::uint32_t k = 0; k < 5; ++k) {
    // Pair k owns columns 2k and 2k+1 and rows 2k and 2k+1; for k = 3 these are columns 6 and 7,
    // rows 6 and 7.
    problem.rows.push_back({2 * k, 2 * k + 1});
    problem.rows.push_back({2 * k, 2 * k + 1});
    problem.costs.push_back(2);
    // In pair 0 the second row is the cheaper one, in the others the first, so the cheapest cover
    // starts with row 1 and then takes the even rows.
    problem.costs.push_back(k == 0 ? 1 : 3);
  }
  problem.rows.push_back({10});
  problem.costs.push_back(4);
  const MinimalCovers all = FindMinimalCovers(problem);
  EXPECT_TRUE(all.all_found);
  EXPECT_EQ(all.rows, 6u);
  EXPECT_EQ(all.count, 32u);
  EXPECT_EQ(all.covers.size(), 32u);
  EXPECT_EQ(all.covers.front().rows, (std::vector<std::uint32_t>{1, 2, 4, 6, 8, 10}));
  // Row 1 costs 1, four rows cost 2 each and row 10 costs 4: 13 in all. The dearest cover below
  // takes 2, four times 3, and 4: 18.
  EXPECT_EQ(all.covers.front().cost, 1u + 2 * 4 + 4);
  EXPECT_EQ(all.covers.back().cost, 2u + 3 * 4 + 4);
  ExpectAllMinimalCovers(problem, "pairs");
}

TEST(MinimalCoversTest, AStoppedSearchSaysSoAndKeepsWhatItFound) {
  // Sixty columns and three hundred random rows of about six: a long search, stopped at once.
  SeededRandom random(7);
  CoverProblem problem;
  problem.column_count = 60;
  for (int r = 0; r < 300; ++r) {
    std::vector<std::uint32_t> columns;
    for (std::uint32_t c = 0; c < 60; ++c) {
      if (random.Percent(10)) columns.push_back(c);
    }
    // Guarantees that every column is in at least five rows, so a cover exists whatever the random
    // draw gives.
    columns.push_back(static_cast<std::uint32_t>(r % 60));
    std::sort(columns.begin(), columns.end());
    columns.erase(std::unique(columns.begin(), columns.end()), columns.end());
    problem.rows.push_back(columns);
    problem.costs.push_back(static_cast<std::uint8_t>(random.Below(6)));
  }
  // The callback asks to stop at its second call, so the test depends on polls and not on the
  // speed of the machine.
  int polls = 0;
  const MinimalCovers stopped =
      FindMinimalCovers(problem, 32, kModelsTimeLimit,
                        [&](std::size_t, std::size_t, std::uint64_t) { return ++polls >= 2; });
  EXPECT_FALSE(stopped.all_found);
  EXPECT_GE(stopped.count, 1u);
  ASSERT_FALSE(stopped.covers.empty());
  EXPECT_LE(stopped.covers.size(), 32u);
  // Even when stopped, the covers kept must all have the reported size; no larger one from earlier
  // in the search may remain.
  for (const CostedCover& cover : stopped.covers) EXPECT_EQ(cover.rows.size(), stopped.rows);

  // Column 1 is in no row, so no cover is possible and the result must not claim to be complete.
  CoverProblem none;
  none.column_count = 2;
  none.rows = {{0}};
  none.costs = {1};
  EXPECT_FALSE(FindMinimalCovers(none).complete);
}

TEST(MinimalCoversTest, ModelStatements) {
  ChartModels models;
  models.found = true;
  models.proven = true;
  models.all_found = true;
  models.primes = 6;
  models.at_least = 6;
  models.count = 3;
  EXPECT_EQ(ModelStatement(models, 2), "Model 2 of 3: 6 Primes (All Models Found)");
  EXPECT_EQ(ModelsCoverStatement(models), "Minimum Cover: 6 Primes (Proven)");
  // Without a finished search the count is only a lower limit, so the wording changes to "At
  // Least".
  models.all_found = false;
  EXPECT_EQ(ModelStatement(models, 1), "Model 1 of 3: 6 Primes (At Least 3 Models)");
  // A count of one takes the singular for both "Prime" and "Model".
  models.count = 1;
  models.primes = 1;
  EXPECT_EQ(ModelStatement(models, 1), "Model 1 of 1: 1 Prime (At Least 1 Model)");
  // Unproven, the statement gives the size found and the bound: 9 primes in hand, 7 known to be
  // needed.
  models.proven = false;
  models.primes = 9;
  models.at_least = 7;
  EXPECT_EQ(ModelsCoverStatement(models), "Best Cover Found: 9 Primes (At Least 7 Needed)");
}

}  // namespace
}  // namespace zel
