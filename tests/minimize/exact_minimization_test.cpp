// Exact minimization on a function record: the term list after the primes, after the chart,
// and the chart kept for minimization by hand.
#include "minimize/exact_minimization.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "system/memory.h"

namespace zel {
namespace {

FunctionRecord Function(int n, const std::vector<int>& ones, const std::vector<int>& logical) {
  FunctionRecord function;
  function.n = static_cast<std::uint16_t>(n);
  function.configuration_mask = FullMask(n);
  const char* names[] = {"ALPHA", "BETA", "GAMMA", "DELTA"};
  for (int i = 0; i < n; ++i) function.variable_names[static_cast<std::size_t>(i)] = names[i];
  function.variable_names[static_cast<std::size_t>(n)] = "OUT";
  function.output_codes.assign(std::size_t{1} << n, kOutputZero);
  for (int c : ones) function.output_codes[static_cast<std::size_t>(c)] = kOutputOne;
  for (int c : logical) function.output_codes[static_cast<std::size_t>(c)] = kOutputLogical;
  function.minimize_mask = kOutputOne;
  function.dont_care_mask = logical.empty() ? 0 : kOutputLogical;
  function.excluded_mask = kOutputZero;
  return function;
}

std::vector<std::string> Terms(const FunctionRecord& function) {
  std::vector<std::string> texts;
  for (const Term& term : function.terms)
    texts.push_back(term.text + ":" + std::to_string(term.label));
  return texts;
}

TEST(ExactMinimization, PrimesGoToTheFrontOfTheTermList) {
  FunctionRecord function = Function(3, {0, 1, 3, 7}, {});
  PrimeImplicantProgress silent;
  ASSERT_EQ(PrimeImplicants(function, true, silent), kOk);
  // Found in the order -00, 1-0, 11-: the last found comes first; labels are literal counts.
  EXPECT_EQ(Terms(function), (std::vector<std::string>{"11-:2", "1-0:2", "-00:2"}));
  FunctionRecord quiet = Function(3, {0, 1, 3, 7}, {});
  ASSERT_EQ(PrimeImplicants(quiet, false, silent), kOk);
  EXPECT_EQ(Terms(quiet), (std::vector<std::string>{"11-:0", "1-0:0", "-00:0"}));
}

TEST(ExactMinimization, TheSolutionReplacesThePrimes) {
  // 1 at 000, 100, 110, 111: rule E takes "-00" and "11-"; "1-0" is not needed.
  FunctionRecord function = Function(3, {0, 1, 3, 7}, {});
  PrimeImplicantProgress silent;
  ASSERT_EQ(PrimeImplicants(function, true, silent), kOk);
  std::unique_ptr<ExactChart> stuck;
  ASSERT_EQ(MinimizeWithChart(function, nullptr, ReductionOrder::kRowsThenEssentials, stuck), kOk);
  EXPECT_EQ(stuck, nullptr);
  EXPECT_EQ(Terms(function), (std::vector<std::string>{"11-:0", "-00:0"}));
}

TEST(ExactMinimization, PrimesOfDontCaresOnlyLeaveTheFunction) {
  // 1 at 11, logical at 00: "00" covers no configuration to minimize.
  FunctionRecord function = Function(2, {3}, {0});
  PrimeImplicantProgress silent;
  ASSERT_EQ(PrimeImplicants(function, true, silent), kOk);
  EXPECT_EQ(function.TermCount(), 2);
  ExactChart chart(function);
  EXPECT_EQ(Terms(function), (std::vector<std::string>{"11:2"}));
  EXPECT_EQ(chart.Chart().Letters(), "AB");
}

TEST(ExactMinimization, AStuckChartStaysForTheHandAndGroupsEquivalentPrimes) {
  // Cyclic: 1 at 0, 1, 2, 5, 6, 7 of three variables.
  FunctionRecord function = Function(3, {0, 1, 2, 5, 6, 7}, {});
  PrimeImplicantProgress silent;
  ASSERT_EQ(PrimeImplicants(function, true, silent), kOk);
  std::unique_ptr<ExactChart> stuck;
  ASSERT_EQ(MinimizeWithChart(function, nullptr, ReductionOrder::kRowsThenEssentials, stuck),
            kChartStuck);
  ASSERT_NE(stuck, nullptr);
  EXPECT_EQ(function.TermCount(), 6) << "the rows' terms stay in the function meanwhile";
  PrimeImplicantChart& chart = stuck->Chart();
  // Every other prime of the ring (each covering two columns still needed) covers it all.
  for (std::size_t r = 0; r < chart.Rows().size() && chart.State() != ChartState::kSolved; ++r) {
    if (chart.CoverOf(r).And(chart.HandRemaining()).Count() == 2) chart.AddPrime(r);
  }
  ASSERT_TRUE(chart.FinishByHand());
  stuck->ApplySolution();
  EXPECT_EQ(function.TermCount(), 3);

  // Equivalent primes: 1 at 11, don't cares at 10 and 01, Alt-R by hand.
  FunctionRecord equal = Function(2, {3}, {1, 2});
  ASSERT_EQ(PrimeImplicants(equal, true, silent), kOk);
  std::unique_ptr<ExactChart> hand;
  ASSERT_EQ(MinimizeWithChart(equal, nullptr, ReductionOrder::kRowsThenEssentials, hand),
            kChartStuck);
  hand->Chart().SelectRemainingPrimesByHand();
  hand->ApplySolution();
  EXPECT_EQ(Terms(equal), (std::vector<std::string>{"-1:1", "1-:2"}));
}

TEST(ExactMinimization, HeapReserveGives301) {
  FunctionRecord function = Function(4, {0, 1, 2, 3, 5, 7, 9, 12}, {4});
  PrimeImplicantProgress silent;
  ScopedMemoryBudget budget(kMemoryReserve + 200);
  EXPECT_EQ(PrimeImplicants(function, true, silent), kOutOfMemory);
}

}  // namespace
}  // namespace zel
