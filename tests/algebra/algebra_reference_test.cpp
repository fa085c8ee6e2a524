// Complement, assumptions and intersection measured against plain computations over the 2^n
// configurations, on minimized seeded random truth tables of 2 to 12 variables.
#include <gtest/gtest.h>

#include <algorithm>

#include "algebra/assumptions.h"
#include "algebra/complement.h"
#include "algebra/intersection.h"
#include "algebra_test_support.h"

namespace zel {
namespace {

using testing::AnyTruthTable;
using testing::DenseTruthTable;
using testing::MinimizedTable;
using testing::PlainCovered;
using testing::PlainPrimes;
using testing::RandomTruthTable;
using testing::TermsOf;

// Tables of each size: a few seeds of mixed profiles (fewer where a table is large).
std::vector<RandomTruthTable> TablesOf(int n) {
  std::vector<RandomTruthTable> tables;
  // Up to 8 variables this makes 4 seeds times 2 generators, 8 tables; above that just 2, because
  // the plain computations walk all 2^n configurations.
  const int seeds = n <= 8 ? 4 : 1;
  for (int seed = 1; seed <= seeds; ++seed) {
    tables.push_back(AnyTruthTable(n, static_cast<std::uint64_t>(seed)));
    tables.push_back(DenseTruthTable(n, static_cast<std::uint64_t>(seed)));
  }
  return tables;
}

// The parameter is the number of variables n, so each test below runs once per size.
class AlgebraReference : public ::testing::TestWithParam<int> {};

TEST_P(AlgebraReference, ComplementIsThePrimesOfWhatIsNeitherMinimizedNorCovered) {
  const int n = GetParam();
  int nonempty = 0;  // tables whose complement has configurations to cover
  for (const RandomTruthTable& table : TablesOf(n)) {
    SCOPED_TRACE(table.name);
    const FunctionRecord source = MinimizedTable(table);
    const std::vector<std::uint8_t> covered = PlainCovered(source);
    std::vector<std::uint8_t> wanted(covered.size(), 0);
    for (std::size_t c = 0; c < wanted.size(); ++c) {
      // A don't care that the solution left uncovered counts as wanted here, just like any other
      // output that was not minimized. Only minimized outputs and covered configurations drop out.
      wanted[c] = (table.outputs[c] & table.minimize_mask) == 0 && covered[c] == 0;
    }
    nonempty += std::count(wanted.begin(), wanted.end(), 1) > 0 ? 1 : 0;
    // The result starts as a copy of the source, so it has the same variables and output codes.
    // Its terms are cleared so that those compared below can only come from Complement.
    FunctionRecord result = source;
    result.terms.clear();
    PrimeImplicantProgress silent;
    ASSERT_EQ(Complement(source, result, silent), kOk);
    // The comparison is with all primes of the wanted set, not with a reduced cover, so no chart
    // step is run first.
    EXPECT_EQ(TermsOf(result), PlainPrimes(n, wanted));
    EXPECT_EQ(result.kind, FunctionKind::kMinimizedComplement);
    for (std::size_t c = 0; c < wanted.size(); ++c) {
      const bool minimized = (table.outputs[c] & table.minimize_mask) != 0;
      // Three cases: a minimized output gets 0, a wanted configuration is to be covered, and what
      // remains, a configuration the solution covered without its output being minimized, is
      // marked as not to be covered.
      const OutputCode expected =
          minimized ? 0 : (wanted[c] != 0 ? kOutputToBeCovered : kOutputNotToBeCovered);
      ASSERT_EQ(result.output_codes[c], expected) << c;
    }
  }
  EXPECT_GT(nonempty, 0);  // the comparison is not only of empty sets
}

TEST_P(AlgebraReference, AssumptionsAreThePrimesOfTheUsedDontCares) {
  const int n = GetParam();
  int used_some = 0;  // tables whose solution used don't cares
  for (const RandomTruthTable& table : TablesOf(n)) {
    SCOPED_TRACE(table.name);
    const FunctionRecord source = MinimizedTable(table);
    const std::vector<std::uint8_t> covered = PlainCovered(source);
    std::vector<std::uint8_t> used(covered.size(), 0);
    int count = 0;
    for (std::size_t c = 0; c < used.size(); ++c) {
      // A don't care is used when a term of the solution covers it. Both conditions are needed:
      // covered configurations also include the minimized outputs themselves.
      used[c] = (table.outputs[c] & table.dont_care_mask) != 0 && covered[c] != 0;
      count += used[c];
    }
    FunctionRecord result = source;
    result.terms.clear();
    PrimeImplicantProgress silent;
    const ResultCode code = Assumptions(source, result, silent);
    // Without a used don't care there are no primes to compare. The call must report this by its
    // code and leave the terms empty, and the table does not count towards used_some.
    if (count == 0) {
      EXPECT_EQ(code, kNoDontCareUsed);
      EXPECT_TRUE(result.terms.empty());
      continue;
    }
    ASSERT_EQ(code, kOk);
    EXPECT_EQ(TermsOf(result), PlainPrimes(n, used));
    EXPECT_EQ(result.kind, FunctionKind::kAssumptions);
    ++used_some;
  }
  EXPECT_GT(used_some, 0);  // not every table ended in 306
}

TEST_P(AlgebraReference, IntersectionCoversWhatEveryMarkedFunctionCovers) {
  const int n = GetParam();
  const int rounds = n <= 8 ? 4 : 2;
  int nonempty = 0;  // rounds whose intersection was not the empty set
  for (int seed = 1; seed <= rounds; ++seed) {
    // Two minimizations of different tables and, at times, the complement of a third.
    std::vector<FunctionRecord> functions;
    functions.push_back(MinimizedTable(DenseTruthTable(n, static_cast<std::uint64_t>(seed)), 1));
    functions.push_back(
        MinimizedTable(AnyTruthTable(n, static_cast<std::uint64_t>(seed + 100)), 2));
    // Even seeds add a third function. Since there are at least two rounds, each size is tested
    // with both two and three marked functions.
    if (seed % 2 == 0) {
      const FunctionRecord third =
          MinimizedTable(AnyTruthTable(n, static_cast<std::uint64_t>(seed + 200)), 3);
      FunctionRecord complement = third;
      complement.terms.clear();
      PrimeImplicantProgress silent;
      ASSERT_EQ(Complement(third, complement, silent), kOk);
      functions.push_back(std::move(complement));
    }
    // The pointers are taken only after the last push_back, because a growing vector may move its
    // elements and leave earlier pointers dangling.
    std::vector<FunctionRecord*> marked;
    for (FunctionRecord& function : functions) marked.push_back(&function);
    // One flag per configuration, all starting at 1 so that the first AND simply copies the first
    // function's coverage. The mask is widened to size_t before 1 is added.
    std::vector<std::uint8_t> in_all(std::size_t{FullMask(n)} + 1, 1);
    int count = 0;
    for (const FunctionRecord& function : functions) {
      const std::vector<std::uint8_t> covered = PlainCovered(function);
      for (std::size_t c = 0; c < in_all.size(); ++c) in_all[c] &= covered[c];
    }
    for (std::uint8_t flag : in_all) count += flag;

    FunctionRecord result = functions[0];
    result.terms.clear();
    PrimeImplicantProgress silent;
    const ResultCode code = Intersection(marked, result, silent);
    if (count == 0) {
      EXPECT_EQ(code, kIntersectionEmpty);
      continue;
    }
    ASSERT_EQ(code, kOk);
    // Checked before the chart runs, since MinimizeWithChart works on the same record and may drop
    // primes that the cover does not need.
    EXPECT_EQ(TermsOf(result), PlainPrimes(n, in_all));
    // The chart keeps a cover of exactly those configurations.
    std::unique_ptr<ExactChart> stuck;
    const ResultCode charted =
        MinimizeWithChart(result, nullptr, ReductionOrder::kRowsThenEssentials, stuck);
    // A stuck chart is accepted as well: the terms it leaves must still cover the whole
    // intersection and nothing beyond it, which the next check tests in both cases.
    ASSERT_TRUE(charted == kOk || charted == kChartStuck);
    EXPECT_EQ(PlainCovered(result), in_all);
    ++nonempty;
  }
  EXPECT_GT(nonempty, 0);  // not every round ended in 102
}

// The end of Range is exclusive, so the sizes run from 2 to 12 and the tests are named n2 to n12.
INSTANTIATE_TEST_SUITE_P(Variables, AlgebraReference, ::testing::Range(2, 13),
                         [](const auto& param_info) {
                           return "n" + std::to_string(param_info.param);
                         });

}  // namespace
}  // namespace zel
