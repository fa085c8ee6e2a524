// The seeded tables must be reproducible and keep the shape their profile promises.
#include "support/random_truth_tables.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace zel::testing {
namespace {

// Pins the seeded truth-table builders: the same size and seed must give the same outputs, another
// seed others, and one generator value is fixed outright. It then checks the outputs and masks of
// three profiles for 2, 8 and 12 variables.
TEST(RandomTruthTables, SameSeedSameTableOtherSeedOtherTable) {
  EXPECT_EQ(DenseTruthTable(10, 3).outputs, DenseTruthTable(10, 3).outputs);
  EXPECT_NE(DenseTruthTable(10, 3).outputs, DenseTruthTable(10, 4).outputs);
  // Fixed values pin the generator across compilers and platforms.
  SeededRandom random(1);
  EXPECT_EQ(random.Next(), 0x910A2DEC89025CC1ull);
}

TEST(RandomTruthTables, ProfilesHaveTheirShape) {
  for (int n : {2, 8, 12}) {
    const RandomTruthTable densest = DensestTruthTable(n, 9);
    ASSERT_EQ(densest.outputs.size(), std::size_t{1} << n);
    const auto zeros = std::count(densest.outputs.begin(), densest.outputs.end(), kRandomOutput0);
    EXPECT_GE(zeros, 1);
    // Plain zeros are capped at one in 256 but never below 2: 16 of 4096 at n = 12, while n = 2
    // and 8 rest on the floor of 2.
    EXPECT_LE(zeros, std::max<long>(2, (1 << n) / 256));
    for (std::uint8_t code : densest.outputs) {
      EXPECT_TRUE(code == kRandomOutput0 ||
                  (code & (densest.minimize_mask | densest.dont_care_mask)));
    }
    const RandomTruthTable sparse = SparseTruthTable(n, 9);
    EXPECT_EQ(sparse.dont_care_mask, 0);
    const RandomTruthTable any = AnyTruthTable(n, 9);
    EXPECT_EQ(any.minimize_mask & any.dont_care_mask, 0);
    EXPECT_EQ(any.excluded_mask & (any.minimize_mask | any.dont_care_mask), 0);
    // 31 has the five low bits set; with the two checks above, each of those bits lies in exactly
    // one of the three masks.
    EXPECT_EQ(any.minimize_mask | any.dont_care_mask | any.excluded_mask, 31);
  }
}

}  // namespace
}  // namespace zel::testing
