// The prime implicant chart: its rules, the driver's keys, minimization by hand and the
// solution, checked against brute force on seeded tables.
#include "minimize/prime_implicant_chart.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "minimize/chart_checks.h"
#include "minimize/chart_driver.h"
#include "minimize/prime_implicants.h"
#include "support/random_truth_tables.h"

namespace zel {
namespace {

using testing::RandomTruthTable;

// Each code is a single bit, so the same constant serves as the code of a configuration and as a
// mask that selects it.
constexpr std::uint8_t kZero = 1;
constexpr std::uint8_t kOne = 2;
constexpr std::uint8_t kLogical = 16;

// The primes in the order of the function's term list: the one found last first.
std::vector<PrimeImplicant> TermListPrimes(const RandomTruthTable& table) {
  PrimeImplicantProgress silent;
  std::vector<PrimeImplicant> primes;
  PrimeImplicantRequest request{table.variables, table.outputs, table.minimize_mask,
                                table.dont_care_mask, ""};
  EXPECT_EQ(FindPrimeImplicants(request, silent, primes), kOk);
  // Row order and the order of solution terms follow this vector, so the texts expected below
  // depend on the reversal.
  std::reverse(primes.begin(), primes.end());
  return primes;
}

// The chart refers to primes by their index in this vector, in its solution terms and its dropped
// terms. Tests that look a term up must use the same vector they built the chart from.
PrimeImplicantChart ChartOf(const RandomTruthTable& table,
                            const std::vector<PrimeImplicant>& primes) {
  return PrimeImplicantChart::Build(table.variables, table.outputs, table.minimize_mask, primes,
                                    std::string(static_cast<std::size_t>(table.variables), 'V'));
}

// Bit 0 of a configuration is the first variable and the leftmost character of its text, so 3 in
// three variables reads 110. Configurations not listed get output 0, and one listed twice ends as
// a don't care because that list is written last.
RandomTruthTable Table(int n, const std::vector<int>& ones,
                       const std::vector<int>& dont_cares = {}) {
  RandomTruthTable table;
  table.variables = n;
  table.outputs.assign(std::size_t{1} << n, kZero);
  for (int c : ones) table.outputs[c] = kOne;
  for (int c : dont_cares) table.outputs[c] = kLogical;
  table.minimize_mask = kOne;
  table.dont_care_mask = kLogical;
  return table;
}

// Each string is the prime's text followed by its marker number: "1110" is the prime 111 with
// marker 0, and "-11" is the prime -1 with marker 1. A term without a row in the chart adds no
// string, which makes the list shorter than expected.
std::vector<std::string> SolutionTexts(const std::vector<SolutionTerm>& solution,
                                       const PrimeImplicantChart& chart) {
  std::vector<std::string> texts;
  for (const SolutionTerm& term : solution) {
    for (const ChartRow& row : chart.Rows()) {
      if (row.term == term.term) texts.push_back(row.text + std::to_string(term.marker));
    }
  }
  return texts;
}

// Plays a list of keys, one per display, and records what each display showed.
class ScriptedDisplay : public ChartStepDisplay {
 public:
  // The list must not be empty: once the keys run out the last one is repeated, so {kContinue}
  // answers as many displays as the driver shows.
  explicit ScriptedDisplay(std::vector<ChartKey> keys) : keys_(std::move(keys)) {}
  ChartKey ShowStep(const PrimeImplicantChart& chart) override {
    // The state is copied because the driver goes on changing the same chart after the key is
    // returned.
    Snapshot snapshot;
    snapshot.step = chart.Step();
    for (const ChartRow& row : chart.Rows()) snapshot.rows.push_back(row.status);
    for (std::size_t c = 0; c < chart.Columns().size(); ++c) {
      snapshot.remaining.push_back(chart.Remaining().Test(c));
    }
    shown.push_back(snapshot);
    // next_ counts on past the end of the list, and from there on back() supplies the key.
    const ChartKey key = next_ < keys_.size() ? keys_[next_] : keys_.back();
    ++next_;
    return key;
  }
  // Just counted: this display takes no key and leaves no snapshot.
  void ShowMinimizing() override { ++minimizing; }

  // What was on view at one display: the step reached, the status of each row and whether each
  // column was still uncovered. Indices are those of the chart's rows and columns.
  struct Snapshot {
    int step = 0;
    std::vector<RowStatus> rows;
    std::vector<bool> remaining;
  };
  std::vector<Snapshot> shown;
  int minimizing = 0;

 private:
  std::vector<ChartKey> keys_;
  std::size_t next_ = 0;
};

TEST(PrimeImplicantChart, BuildsColumnsRowsAndDropsPrimesOfDontCaresOnly) {
  // Two variables: 1 at 11, logical at 00: the prime 00 covers only a don't care.
  const RandomTruthTable table = Table(2, {3}, {0});
  const auto primes = TermListPrimes(table);
  // Configurations 00 and 11 differ in both variables, so they cannot merge and each is a prime of
  // its own.
  ASSERT_EQ(primes.size(), 2u);
  const PrimeImplicantChart chart = ChartOf(table, primes);
  ASSERT_EQ(chart.Columns().size(), 1u);
  EXPECT_EQ(chart.Columns()[0].text, "11");
  ASSERT_EQ(chart.Rows().size(), 1u);
  EXPECT_EQ(chart.Rows()[0].text, "11");
  ASSERT_EQ(chart.DroppedTerms().size(), 1u);
  // The dropped term is an index into primes; having no ones identifies it as 00. It covers no
  // column, so as a row it could not help a cover.
  EXPECT_EQ(primes[chart.DroppedTerms()[0]].ones, 0);
  EXPECT_EQ(chart.UncoveredCount(), 1);
  EXPECT_EQ(chart.Step(), 0);
  EXPECT_EQ(chart.State(), ChartState::kWorking);
}

TEST(PrimeImplicantChart, EssentialPrimesSolveInTheFirstPassAfterAnIdleRuleR) {
  // 000 and 111 share no prime, so each column has a single row and both rows are essential.
  const RandomTruthTable table = Table(3, {0, 7});
  for (ReductionOrder order :
       {ReductionOrder::kRowsThenEssentials, ReductionOrder::kEssentialsColumnsLiterals}) {
    PrimeImplicantChart chart = ChartOf(table, TermListPrimes(table));
    ScriptedDisplay display({ChartKey::kContinue});
    ASSERT_EQ(ReduceChart(chart, &display, order), kOk);
    EXPECT_EQ(chart.Step(), 1) << "rule R removed nothing; rule E took step 1";
    EXPECT_EQ(chart.State(), ChartState::kSolved);
    // A pass that ends in the solution gives one more display after the first, and the idle rule
    // adds none of its own.
    EXPECT_EQ(display.shown.size(), 2u);  // step 0 and the solution
    EXPECT_EQ(display.minimizing, 1);
    for (const ChartRow& row : chart.Rows()) {
      EXPECT_EQ(row.status, RowStatus::kSelected);
      EXPECT_EQ(row.step, 1);
    }
    // Both terms stand alone with marker 0, in the order of the term list, which is why 111 comes
    // before 000.
    EXPECT_EQ(SolutionTexts(chart.BuildSolution(), chart),
              (std::vector<std::string>{"1110", "0000"}));
  }
}

// Outputs 1 at 0, 1, 2, 5, 6, 7 of three variables: six primes in a ring.
RandomTruthTable Cyclic() { return Table(3, {0, 1, 2, 5, 6, 7}); }

TEST(PrimeImplicantChart, CyclicChartIsStuckAfterTheFirstPass) {
  for (ReductionOrder order :
       {ReductionOrder::kRowsThenEssentials, ReductionOrder::kEssentialsColumnsLiterals}) {
    PrimeImplicantChart chart = ChartOf(Cyclic(), TermListPrimes(Cyclic()));
    // Each prime covers two neighbouring columns and each column has two rows. No row is essential
    // and no row or column contains another, so the rules find nothing to do.
    ASSERT_EQ(chart.Rows().size(), 6u);
    ScriptedDisplay display({ChartKey::kContinue});
    EXPECT_EQ(ReduceChart(chart, &display, order), kChartStuck);
    EXPECT_EQ(chart.State(), ChartState::kStuck);
    // A step is counted when a rule changes the chart; here none did, so the count stays at 0.
    EXPECT_EQ(chart.Step(), 0);
    EXPECT_EQ(display.shown.size(), 2u);
    // Work by hand starts from exactly the columns the rules left uncovered.
    EXPECT_EQ(chart.HandRemaining(), chart.Remaining());
    EXPECT_EQ(chart.UncoveredCount(), 6);
  }
}

TEST(PrimeImplicantChart, AltAAndAltRInTheLastDisplayTakeThePrimes) {
  {
    PrimeImplicantChart chart = ChartOf(Cyclic(), TermListPrimes(Cyclic()));
    // The first key runs the pass that gets stuck; the second answers the last display, where
    // taking primes is possible.
    ScriptedDisplay display({ChartKey::kContinue, ChartKey::kSelectAll});
    EXPECT_EQ(ReduceChart(chart, &display, ReductionOrder::kRowsThenEssentials), kOk);
    const auto solution = chart.BuildSolution();
    EXPECT_EQ(solution.size(), 6u);  // all different covers: no group
    for (const SolutionTerm& term : solution) EXPECT_EQ(term.marker, kMarkerNone);
  }
  {
    // 1 at 11, don't cares at 10 and 01: "1-" and "-1" cover the same column and stay.
    const RandomTruthTable table = Table(2, {3}, {1, 2});
    PrimeImplicantChart chart = ChartOf(table, TermListPrimes(table));
    ScriptedDisplay display({ChartKey::kContinue, ChartKey::kSelectRemaining});
    EXPECT_EQ(ReduceChart(chart, &display, ReductionOrder::kRowsThenEssentials), kOk);
    // Taking the remaining primes leaves their status open. They still enter the solution, as a
    // group whose first member is marked 1 and whose last is marked 2.
    for (const ChartRow& row : chart.Rows()) EXPECT_EQ(row.status, RowStatus::kOpen);
    EXPECT_EQ(SolutionTexts(chart.BuildSolution(), chart),
              (std::vector<std::string>{"-11", "1-2"}));
  }
}

TEST(PrimeImplicantChart, EscCancelsAtAnyStep) {
  // The table has to need enough passes for a third display, since the largest case cancels there.
  const RandomTruthTable table = testing::DenseTruthTable(8, 3);
  const auto primes = TermListPrimes(table);
  for (std::size_t at : {0u, 1u, 2u}) {
    PrimeImplicantChart chart = ChartOf(table, primes);
    // With at = 2 the keys are continue, continue, cancel: three displays, the last one cancelled.
    std::vector<ChartKey> keys(at, ChartKey::kContinue);
    keys.push_back(ChartKey::kCancel);
    ScriptedDisplay display(keys);
    EXPECT_EQ(ReduceChart(chart, &display, ReductionOrder::kRowsThenEssentials), kCancelled);
    EXPECT_EQ(display.shown.size(), at + 1);
  }
}

// The snapshots taken while the chart was being reduced are compared with what RowOpenAt and
// ColumnUncoveredAt rebuild afterwards from the finished chart and a step number.
TEST(PrimeImplicantChart, EveryEarlierStepCanBeShownAgainFromTheRecordedSteps) {
  for (int seed = 1; seed <= 20; ++seed) {
    const RandomTruthTable table = testing::AnyTruthTable(7, seed);
    for (ReductionOrder order :
         {ReductionOrder::kRowsThenEssentials, ReductionOrder::kEssentialsColumnsLiterals}) {
      PrimeImplicantChart chart = ChartOf(table, TermListPrimes(table));
      ScriptedDisplay display({ChartKey::kContinue});
      ReduceChart(chart, &display, order);
      for (const auto& shown : display.shown) {
        for (std::size_t r = 0; r < chart.Rows().size(); ++r) {
          const bool open = shown.rows[r] == RowStatus::kOpen;
          EXPECT_EQ(chart.RowOpenAt(r, shown.step), open) << seed;
          if (!open) {
            // A row that has been closed keeps its status to the end, so the final status can be
            // compared with an earlier display.
            EXPECT_EQ(chart.Rows()[r].status, shown.rows[r]);
          }
        }
        for (std::size_t c = 0; c < chart.Columns().size(); ++c) {
          EXPECT_EQ(chart.ColumnUncoveredAt(c, shown.step), shown.remaining[c]) << seed;
        }
      }
      // One display per pass, each at the step the chart had reached.
      for (std::size_t i = 1; i < display.shown.size(); ++i) {
        // Equal steps are allowed, because a pass that changes nothing is still displayed.
        EXPECT_GE(display.shown[i].step, display.shown[i - 1].step);
      }
      EXPECT_EQ(display.shown.back().step, chart.Step());
    }
  }
}

TEST(PrimeImplicantChart, F9AtStepZeroGivesWhatF10AtEveryStepGives) {
  for (int seed = 1; seed <= 30; ++seed) {
    // Between 2 and 9 variables: seed 7 gives 9 and seed 8 goes back to 2.
    const RandomTruthTable table = testing::AnyTruthTable(2 + seed % 8, seed);
    const auto primes = TermListPrimes(table);
    for (ReductionOrder order :
         {ReductionOrder::kRowsThenEssentials, ReductionOrder::kEssentialsColumnsLiterals}) {
      PrimeImplicantChart stepped = ChartOf(table, primes);
      PrimeImplicantChart finished = ChartOf(table, primes);
      ScriptedDisplay f10({ChartKey::kContinue});
      ScriptedDisplay f9({ChartKey::kFinish});
      const ResultCode a = ReduceChart(stepped, &f10, order);
      // The same result code is required whether it is solved or stuck, and the comparisons below
      // run in both cases.
      EXPECT_EQ(ReduceChart(finished, &f9, order), a);
      EXPECT_EQ(f9.shown.size(), 1u) << "no display after F9, not even the last";
      EXPECT_EQ(stepped.Step(), finished.Step());
      for (std::size_t r = 0; r < stepped.Rows().size(); ++r) {
        EXPECT_EQ(stepped.Rows()[r].status, finished.Rows()[r].status);
        // Comparing steps as well as statuses shows that finishing at once applies the rules in
        // the same order and does not merely reach the same end.
        EXPECT_EQ(stepped.Rows()[r].step, finished.Rows()[r].step);
      }
      EXPECT_EQ(stepped.BuildSolution(), finished.BuildSolution());
    }
  }
}

// Members of a group are interchangeable, so one of them has to be enough for the cover. Taking
// the first or the last of each group gives two covers to check; a group of three contributes one
// prime, and its middle member is passed over.
std::vector<PrimeImplicant> SolutionPrimes(const std::vector<SolutionTerm>& solution,
                                           const std::vector<PrimeImplicant>& primes,
                                           bool last_of_group) {
  // One prime of each group (its first or its last) and every single term.
  std::vector<PrimeImplicant> chosen;
  bool in_group = false;
  for (const SolutionTerm& term : solution) {
    if (term.marker == kMarkerGroupFirst) {
      in_group = true;
      if (!last_of_group) chosen.push_back(primes[term.term]);
    } else if (term.marker == kMarkerGroupLast) {
      in_group = false;
      // The closing member is added here, after the flag is cleared, so that the next unmarked
      // term counts as single again.
      if (last_of_group) chosen.push_back(primes[term.term]);
    } else if (!in_group) {
      chosen.push_back(primes[term.term]);
    }
  }
  return chosen;
}

// Sound means that each term, group members included, is a prime of the table, and that the cover
// holds whichever end of a group is taken. It says nothing about size; the caller checks that
// where the rules solved the chart.
void ExpectSoundSolution(const RandomTruthTable& table, const std::vector<PrimeImplicant>& primes,
                         const std::vector<SolutionTerm>& solution, const std::string& what) {
  for (const SolutionTerm& term : solution) {
    EXPECT_TRUE(testing::Prime(table, primes[term.term])) << what;
  }
  for (bool last : {false, true}) {
    EXPECT_TRUE(testing::CoversAll(table, SolutionPrimes(solution, primes, last))) << what;
  }
}

TEST(PrimeImplicantChart, SolutionsCoverExcludeAndAreMinimalWhenTheRulesSolve) {
  int solved = 0;
  int stuck = 0;
  for (int n = 2; n <= 7; ++n) {
    for (int seed = 1; seed <= 40; ++seed) {
      // Mixing n into the seed gives each number of variables its own series: seed 1 becomes 33
      // for two variables and 34 for three.
      RandomTruthTable table = testing::AnyTruthTable(n, seed * 31 + n);
      const auto primes = TermListPrimes(table);
      // Completing a stuck chart below relies on this: if all primes together missed a column, no
      // choice of rows could finish it.
      EXPECT_TRUE(testing::CoversAll(table, primes));
      for (ReductionOrder order :
           {ReductionOrder::kRowsThenEssentials, ReductionOrder::kEssentialsColumnsLiterals}) {
        const std::string what = table.name + " seed " + std::to_string(seed) +
                                 (order == ReductionOrder::kRowsThenEssentials ? " R,E" : " E,C,L");
        PrimeImplicantChart chart = ChartOf(table, primes);
        const ResultCode result = ReduceChart(chart, nullptr, order);
        if (result == kOk) {
          ++solved;
          const auto solution = chart.BuildSolution();
          ExpectSoundSolution(table, primes, solution, what);
          // The smallest cover is found by brute force, which is kept to six variables or fewer.
          if (n <= 6) {
            EXPECT_EQ(static_cast<int>(solution.size()), testing::SmallestCover(table, primes))
                << what;
          }
          continue;
        }
        ASSERT_EQ(result, kChartStuck) << what;
        ++stuck;
        // Complete by hand: the first open row that covers a column still needed, until done.
        PrimeImplicantChart by_hand = chart;
        while (by_hand.State() != ChartState::kSolved) {
          bool added = false;
          // Ends at the first row accepted, so the needed columns are looked at afresh before
          // another is chosen. If AddPrime refuses a row, added stays false and the next row is
          // tried.
          for (std::size_t r = 0; r < by_hand.Rows().size() && !added; ++r) {
            if (by_hand.CoverOf(r).Intersects(by_hand.HandRemaining())) added = by_hand.AddPrime(r);
          }
          // Each round must add a prime; stopping the test here keeps the outer loop from running
          // forever.
          ASSERT_TRUE(added) << what;
        }
        ASSERT_TRUE(by_hand.FinishByHand());
        ExpectSoundSolution(table, primes, by_hand.BuildSolution(), what + " by hand");
        // Each way of completing works on its own copy, so all three start from the same stuck
        // chart.
        PrimeImplicantChart all = chart;
        all.SelectAllPrimes();
        ExpectSoundSolution(table, primes, all.BuildSolution(), what + " Alt-A");
        PrimeImplicantChart remaining = chart;
        remaining.SelectRemainingPrimesByHand();
        ExpectSoundSolution(table, primes, remaining.BuildSolution(), what + " Alt-R");
      }
    }
  }
  // Both outcomes must turn up often enough, or one of the two halves above would go untested.
  EXPECT_GT(solved, 100);
  EXPECT_GT(stuck, 5);
}

TEST(PrimeImplicantChart, ByHandAddAndRemoveKeepTheCountersExact) {
  PrimeImplicantChart chart = ChartOf(Cyclic(), TermListPrimes(Cyclic()));
  ASSERT_EQ(ReduceChart(chart, nullptr, ReductionOrder::kRowsThenEssentials), kChartStuck);
  // Kept to show that adding and then removing a prime restores the set itself and not just its
  // count.
  const ColumnSet before = chart.HandRemaining();
  EXPECT_FALSE(chart.FinishByHand()) << "F10 before every column is covered does nothing";
  EXPECT_FALSE(chart.RemovePrime(0)) << "not chosen";
  ASSERT_TRUE(chart.AddPrime(0));
  EXPECT_FALSE(chart.AddPrime(0)) << "already chosen";
  EXPECT_EQ(chart.SelectedCount(), 1);
  // Each prime of the ring covers two of the six columns, so one prime leaves 4.
  EXPECT_EQ(chart.UncoveredCount(), 4);
  ASSERT_TRUE(chart.RemovePrime(0));
  EXPECT_EQ(chart.SelectedCount(), 0);
  EXPECT_EQ(chart.UncoveredCount(), 6);
  EXPECT_EQ(chart.HandRemaining(), before);
  // hand_count holds how many chosen primes cover the column. It must be back at zero, or a later
  // removal would take the column for covered.
  for (const ChartColumn& column : chart.Columns()) EXPECT_EQ(column.hand_count, 0);

  // Two chosen primes sharing a column: removing one keeps that column covered.
  std::size_t a = 0;
  // Looks for a neighbour of row 0 in the ring. One exists, since each column is shared by two
  // primes, so the search ends.
  std::size_t b = 1;
  while (!chart.CoverOf(a).Intersects(chart.CoverOf(b))) ++b;
  ASSERT_TRUE(chart.AddPrime(a));
  ASSERT_TRUE(chart.AddPrime(b));
  // Neighbours share one column: 2 + 2 - 1 = 3 columns are covered and 3 remain.
  EXPECT_EQ(chart.UncoveredCount(), 3);
  ASSERT_TRUE(chart.RemovePrime(a));
  // Without a, only the two columns of b stay covered. The shared column must be among them, which
  // a plain flag per column could not keep track of.
  EXPECT_EQ(chart.UncoveredCount(), 4);
  chart.CoverOf(b).ForEach([&](std::size_t c) { EXPECT_FALSE(chart.HandRemaining().Test(c)); });

  // Three primes of the ring complete the cover; then F10 ends it.
  ASSERT_TRUE(chart.RemovePrime(b));
  std::vector<std::size_t> chosen;
  for (std::size_t r = 0; r < chart.Rows().size(); ++r) {
    // Takes a prime only if both its columns are still needed, so three primes cover 2 + 2 + 2 =
    // 6. This relies on the row order: had two opposite primes of the ring come first, the last
    // two columns would lie apart and need two more primes.
    if (chart.CoverOf(r).Intersects(chart.HandRemaining()) &&
        (chart.CoverOf(r).And(chart.HandRemaining()).Count() == 2)) {
      chart.AddPrime(r);
      chosen.push_back(r);
    }
  }
  EXPECT_EQ(chosen.size(), 3u);
  EXPECT_EQ(chart.State(), ChartState::kSolved);
  EXPECT_EQ(chart.UncoveredCount(), 0);
  EXPECT_TRUE(chart.RemovePrime(chosen.back()));
  // Solved is not final while working by hand: uncovering a column makes the chart stuck again,
  // and adding the prime back solves it once more.
  EXPECT_EQ(chart.State(), ChartState::kStuck);
  EXPECT_TRUE(chart.AddPrime(chosen.back()));
  EXPECT_TRUE(chart.FinishByHand());
  EXPECT_EQ(chart.BuildSolution().size(), 3u);
}

TEST(PrimeImplicantChart, AltRByHandGroupsOpenPrimesOverTheColumnsStillNeeded) {
  // 1 at 11, don't cares at 10 and 01: stuck at once with two equal rows.
  const RandomTruthTable table = Table(2, {3}, {1, 2});
  PrimeImplicantChart chart = ChartOf(table, TermListPrimes(table));
  ASSERT_EQ(ReduceChart(chart, nullptr, ReductionOrder::kRowsThenEssentials), kChartStuck);
  chart.SelectRemainingPrimesByHand();
  EXPECT_EQ(chart.State(), ChartState::kSolved);
  // Both rows cover the one column, so they form a group: -1 opens it with marker 1 and 1- closes
  // it with marker 2.
  EXPECT_EQ(SolutionTexts(chart.BuildSolution(), chart), (std::vector<std::string>{"-11", "1-2"}));

  // The cyclic chart with one prime chosen: the rest are grouped over what it left.
  PrimeImplicantChart cyclic = ChartOf(Cyclic(), TermListPrimes(Cyclic()));
  ASSERT_EQ(ReduceChart(cyclic, nullptr, ReductionOrder::kRowsThenEssentials), kChartStuck);
  ASSERT_TRUE(cyclic.AddPrime(0));
  cyclic.SelectRemainingPrimesByHand();
  const auto solution = cyclic.BuildSolution();
  // The chosen prime leaves four columns. Its two neighbours now cover one needed column each and
  // the other three primes two each. All these covers differ, so no primes are grouped and six
  // terms result: grouping asks for equal covers, not for one inside another.
  EXPECT_EQ(solution.size(), 6u);
  // Counts exact matches of term and marker, so the result is 1 just when the first term is
  // unmarked and appears once.
  const auto groups = std::count(solution.begin(), solution.end(),
                                 SolutionTerm{solution.front().term, kMarkerNone});
  EXPECT_EQ(groups, 1) << "the chosen prime covers nothing still needed: it stands alone";
}

}  // namespace
}  // namespace zel

namespace zel {
namespace {

TEST(PrimeImplicantChart, RuleLKeepsTheRowOfFewerLiteralsOnlyWithTheAlternativeOrder) {
  // Column 110 only; don't cares 000, 100, 010, 111: "--0" and "11-" cover it alike.
  const RandomTruthTable table = Table(3, {3}, {0, 1, 2, 7});
  const auto primes = TermListPrimes(table);
  PrimeImplicantChart by_default = ChartOf(table, primes);
  // Both rows cover the single column, so neither is essential, and equal covers give rule R no
  // reason to remove one.
  EXPECT_EQ(ReduceChart(by_default, nullptr, ReductionOrder::kRowsThenEssentials), kChartStuck)
      << "rule R keeps rows with equal covers";
  PrimeImplicantChart alternative = ChartOf(table, primes);
  ScriptedDisplay display({ChartKey::kContinue});
  ASSERT_EQ(ReduceChart(alternative, &display, ReductionOrder::kEssentialsColumnsLiterals), kOk);
  // The prime --0 has one literal and 11- has two. The trailing 0 of the expected text is the
  // marker, not part of the prime.
  EXPECT_EQ(SolutionTexts(alternative.BuildSolution(), alternative),
            (std::vector<std::string>{"--00"}));
  // Pass 1: rule L removes "11-" at step 1; pass 2: rule E selects "--0" at step 2.
  EXPECT_EQ(alternative.Step(), 2);
  for (const ChartRow& row : alternative.Rows()) {
    EXPECT_EQ(row.status, row.text == "--0" ? RowStatus::kSelected : RowStatus::kRemoved);
    EXPECT_EQ(row.step, row.text == "--0" ? 2 : 1);
  }
  // The start, the chart after rule L, and the solution.
  EXPECT_EQ(display.shown.size(), 3u);
}

TEST(PrimeImplicantChart, RuleCRemovesTheDominatingColumn) {
  // Columns 000, 100, 101 with 110 a don't care: primes "-00", "1-0", "10-". Every row that
  // covers 000 also covers 100, so covering 000 covers 100 too: column 100 goes.
  const RandomTruthTable table = Table(3, {0, 1, 5}, {3});
  PrimeImplicantChart chart = ChartOf(table, TermListPrimes(table));
  // Calls the rule directly instead of through ReduceChart, so the step and the removed column are
  // the work of this rule alone.
  ASSERT_TRUE(chart.RuleColumnDominance());
  EXPECT_EQ(chart.Step(), 1);
  EXPECT_EQ(chart.UncoveredCount(), 2);
  int removed = 0;
  for (std::size_t c = 0; c < chart.Columns().size(); ++c) {
    // A column dropped by dominance is recorded with its step just like a covered one, and it also
    // leaves the remaining set.
    if (chart.Columns()[c].step_covered == 1) {
      ++removed;
      EXPECT_EQ(chart.Columns()[c].text, "100");
      EXPECT_FALSE(chart.Remaining().Test(c));
    }
  }
  EXPECT_EQ(removed, 1);
  // The rule takes away columns, not rows. Even 1-0, whose only column was 100, stays open for a
  // later rule to deal with.
  for (const ChartRow& row : chart.Rows()) EXPECT_EQ(row.status, RowStatus::kOpen);
}

}  // namespace
}  // namespace zel

#include "minimize/reference_chart.h"

namespace zel {
namespace {

// Runs the chart and a plain implementation of the same rules side by side on the same primes, and
// compares the full history: the step and status of each row, and the step and cover count of each
// column. An optimization that removes the right rows at the wrong step fails here.
TEST(PrimeImplicantChart, SameStepsAsThePlainRulesOnSeededTables) {
  int compared = 0;
  for (int n = 2; n <= 10; ++n) {
    // The plain rules are slow (every pair of rows over every column, per step): fewer and
    // sparser tables as n grows.
    const int seeds = n <= 6 ? 30 : n <= 8 ? 5 : 2;
    for (int seed = 1; seed <= seeds; ++seed) {
      std::vector<RandomTruthTable> tables = {testing::AnyTruthTable(n, seed)};
      // The denser tables stop at eight variables; above that a seed gives one table.
      if (n <= 8) tables.push_back(testing::DenseTruthTable(n, seed));
      if (n <= 8) tables.push_back(testing::DensestTruthTable(n, seed));
      for (const RandomTruthTable& table : tables) {
        const auto primes = TermListPrimes(table);
        for (bool alternative : {false, true}) {
          if (alternative && n >= 10) continue;  // seconds of plain rule L per table
          // Built from the same primes vector as the chart, so row r means the same prime in both.
          testing::ReferenceChart plain(n, table.outputs, table.minimize_mask, primes);
          const bool solved = plain.Reduce(alternative);
          PrimeImplicantChart chart = ChartOf(table, primes);
          const ResultCode result =
              ReduceChart(chart, nullptr,
                          alternative ? ReductionOrder::kEssentialsColumnsLiterals
                                      : ReductionOrder::kRowsThenEssentials);
          const std::string what =
              table.name + " seed " + std::to_string(seed) + (alternative ? " /T" : "");
          ASSERT_EQ(result, solved ? kOk : ResultCode{kChartStuck}) << what;
          ASSERT_EQ(chart.Step(), plain.step) << what;
          // Fatal, because the loops below use the plain chart's indices on both sides.
          ASSERT_EQ(chart.Rows().size(), plain.rows.size()) << what;
          for (std::size_t r = 0; r < plain.rows.size(); ++r) {
            // The plain chart keeps its status as a number, so this also ties the numeric values
            // of RowStatus to those used there.
            ASSERT_EQ(static_cast<int>(chart.Rows()[r].status), plain.rows[r].status) << what;
            ASSERT_EQ(chart.Rows()[r].step, plain.rows[r].step) << what << " row " << r;
          }
          for (std::size_t c = 0; c < plain.columns.size(); ++c) {
            ASSERT_EQ(chart.Columns()[c].step_covered, plain.columns[c].step) << what;
            ASSERT_EQ(chart.Columns()[c].cover_count, plain.columns[c].cover_count) << what;
          }
          ++compared;
        }
      }
    }
  }
  // The loops make 900 comparisons for 2 to 6 variables, 60 for 7 and 8, and 6 for 9 and 10. The
  // threshold leaves room to lower the seeds but catches loops that hardly run.
  EXPECT_GT(compared, 400);
}

}  // namespace
}  // namespace zel
