// Output resolution, the output code array with its don't-care weighting, and the record's
// truth-table fields.
#include "model/truth_table_model.h"

#include <gtest/gtest.h>

#include <numeric>

#include "data/configuration_list.h"
#include "data/data_set.h"
#include "model/function_record.h"
#include "model/observed_configuration.h"
#include "support/random_truth_tables.h"

namespace zel {
namespace {

// Checks how observations become output codes, first for single sets of observed bits, then over
// whole tables. The fixture ties a data set to a record; UseVariables sets the size, Observe adds
// configurations, and BuildOutputArray fills the record's codes and the data set's tally from
// them. Output strings list the configurations from 0 up, and variable 1 is the lowest bit, so the
// text 10 is configuration 1. The remaining tests cover the missing mask, the array's allocation
// and the conversions between text, masks and letters.
TEST(ResolveOutput, FollowsTheResolutionTable) {
  struct Row {
    std::uint8_t observed;
    char output;
    OutputCode code;
  };
  const Row rows[] = {
      {kSeenZero, '0', kOutputZero},
      {kSeenOne, '1', kOutputOne},
      {kSeenZero | kSeenOne, 'C', kOutputContradictory},
      {kSeenDontCare, '-', kOutputDontCare},
      {kSeenZero | kSeenDontCare, '0', kOutputZero},
      {kSeenOne | kSeenDontCare, '1', kOutputOne},
      {kSeenZero | kSeenOne | kSeenDontCare, 'C', kOutputContradictory},
      {0, 'L', kOutputLogical},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(static_cast<int>(row.observed));
    EXPECT_EQ(ResolveOutput(row.observed), row.output);
    EXPECT_EQ(ResolveOutputCode(row.observed), row.code);
  }
}

// A data set with a truth table of n variables and configurations given as text + observed.
class OutputArrayTest : public ::testing::Test {
 protected:
  void SetUp() override { data_.truth_table = &record_; }

  // Must run before Observe, which takes the configuration mask from the record to work out the
  // dashes.
  void UseVariables(int n) {
    record_.n = static_cast<std::uint16_t>(n);
    SetConfigurationMask(record_);
  }

  void Observe(std::string_view text, std::uint8_t observed) {
    ObservedConfiguration configuration;
    configuration.text = std::string(text);
    MasksFromText(text, configuration.ones_mask, configuration.zeros_mask);
    configuration.dash_mask =
        DashMask(configuration.ones_mask, configuration.zeros_mask, record_.configuration_mask);
    // For 1-0 with three variables this is 111 without 100, so 011: the highest configuration the
    // text matches.
    configuration.ones_or_dash_mask =
        static_cast<Mask>(record_.configuration_mask & ~configuration.zeros_mask);
    configuration.observed = observed;
    configuration.total = 1;
    data_.configurations.push_back(configuration);
  }

  std::string Outputs() const {
    std::string letters;
    for (const OutputCode code : record_.output_codes) letters += OutputLetter(code);
    return letters;
  }

  FunctionRecord record_;
  DataSet data_;
};

TEST_F(OutputArrayTest, ADontCareCaseStandsForEveryConfigurationItMatches) {
  UseVariables(3);
  Observe("1-0", kSeenOne);  // variable 1 = 1, variable 2 either, variable 3 = 0
  BuildOutputArray(data_);
  // Configurations 1 (100) and 3 (110) get 1; the other six are logical.
  EXPECT_EQ(Outputs(), "L1L1LLLL");
  // The tally counts in the order 0, 1, don't care, contradictory, logical.
  EXPECT_EQ(data_.tally, (std::array<std::uint32_t, 5>{0, 2, 0, 0, 6}));
}

TEST_F(OutputArrayTest, AnExactObservationOutweighsDontCareOnes) {
  UseVariables(2);
  Observe("10", kSeenZero);  // configuration 1, exact, output 0
  Observe("1-", kSeenOne);   // reaches 1 and 3 through a don't care, output 1
  BuildOutputArray(data_);
  // Configuration 1 gets 0 and not a contradiction, because its exact observation sets aside the 1
  // from the dashed case; on configuration 3 that 1 stands alone.
  EXPECT_EQ(Outputs(), "L0L1");
  EXPECT_EQ(data_.tally, (std::array<std::uint32_t, 5>{1, 1, 0, 0, 2}));
}

TEST_F(OutputArrayTest, DontCareObservationsAloneResolveAmongThemselves) {
  UseVariables(2);
  Observe("-1", kSeenZero);      // configurations 2 and 3
  Observe("1-", kSeenOne);       // configurations 1 and 3
  Observe("0-", kSeenDontCare);  // configurations 0 and 2
  Observe("01", kSeenDontCare);  // exact don't care on 2 outweighs both weak ones
  BuildOutputArray(data_);
  // Configuration 3 meets a dashed 0 and a dashed 1, hence C. On 2 the dashed 0 and the dashed
  // don't care would resolve to 0 if the exact don't care were not there.
  EXPECT_EQ(Outputs(), "-1-C");
  EXPECT_EQ(data_.tally, (std::array<std::uint32_t, 5>{0, 1, 2, 1, 0}));
}

TEST_F(OutputArrayTest, ContradictionAndDontCareOnAnExactConfiguration) {
  UseVariables(1);
  Observe("1", kSeenOne | kSeenDontCare);
  Observe("0", kSeenZero | kSeenOne);
  BuildOutputArray(data_);
  EXPECT_EQ(Outputs(), "C1");
}

TEST_F(OutputArrayTest, TheFiveCountsAlwaysSumToAllConfigurations) {
  testing::SeededRandom random(20261222);
  for (int n = 1; n <= 12; ++n) {
    SCOPED_TRACE(n);
    // The fixture lives through all twelve sizes, so the configurations of the last size must go
    // before the next table is built.
    data_.configurations.clear();
    UseVariables(n);
    const int observations = static_cast<int>(random.Below(60)) + 1;
    for (int k = 0; k < observations; ++k) {
      std::string text;
      // Below(2) leaves only 0 and 1; a dash can come up just when the Percent draw allows three
      // letters.
      for (int i = 0; i < n; ++i) text += "01-"[random.Below(random.Percent(20) ? 3 : 2)];
      // Adding 1 keeps the observed bits from being empty.
      Observe(text, static_cast<std::uint8_t>(random.Below(7) + 1));
    }
    BuildOutputArray(data_);
    ASSERT_EQ(record_.output_codes.size(), std::size_t{1} << n);
    EXPECT_EQ(std::accumulate(data_.tally.begin(), data_.tally.end(), 0u), 1u << n);
  }
}

TEST_F(OutputArrayTest, TwelveVariablesWithAllDashesCoverAll4096) {
  UseVariables(12);
  Observe("------------", kSeenOne);
  BuildOutputArray(data_);
  EXPECT_EQ(data_.tally, (std::array<std::uint32_t, 5>{0, 4096, 0, 0, 0}));
}

TEST(SetMissingMask, SetsTheBitOfEveryModelVariableWhoseColumnIsListed) {
  FunctionRecord record;
  record.n = 3;
  record.columns = {5, 2, 9, 4};          // dependent variable is column 4
  // Column 9 is variable 3 and column 4 the dependent one; column 7 is not in this model and sets
  // nothing.
  record.missing_columns = {4, 9, 7, 0};  // order of listing does not matter
  SetMissingMask(record);
  EXPECT_EQ(record.missing_mask, 0b1100);  // variable 3 and the dependent (bit n)
}

TEST(SetMissingMask, ComparesOnlyTheFirstNPlusOneListedColumns) {
  FunctionRecord record;
  record.n = 2;
  record.columns = {1, 2, 3};
  // Column 1 belongs to variable 1, so reading the fourth entry would set bit 0.
  record.missing_columns = {0, 0, 0, 1};  // the fourth entry is beyond n + 1
  SetMissingMask(record);
  EXPECT_EQ(record.missing_mask, 0);
}

TEST(AllocateOutputArray, GivesTwoToTheNZeroCodes) {
  FunctionRecord record;
  record.n = 4;
  SetConfigurationMask(record);
  EXPECT_EQ(record.configuration_mask, 15);
  AllocateOutputArray(record);
  EXPECT_EQ(record.output_codes, std::vector<OutputCode>(16, 0));
}

TEST(TermMasks, TextAndMasksRoundTrip) {
  Mask ones = 0;
  Mask zeros = 0;
  MasksFromText("1-0", ones, zeros);
  EXPECT_EQ(ones, 0b001);
  EXPECT_EQ(zeros, 0b100);
  EXPECT_EQ(DashMask(ones, zeros, FullMask(3)), 0b010);
  EXPECT_EQ(TermText(ones, zeros, 3), "1-0");
  EXPECT_EQ(ConfigurationText(6, 3), "011");  // variable 1 is the least significant bit
  // 3 is 011, with bit 0 set and bit 2 clear as the term asks; 5 is 101 and fails on bit 2.
  EXPECT_TRUE(TermCovers(ones, zeros, 3));
  EXPECT_FALSE(TermCovers(ones, zeros, 5));
}

TEST(OutputCodes, LettersOfSetsInTheirOrder) {
  // The set is a bit mask, so the order written in the expression is lost and the letters follow
  // their own.
  EXPECT_EQ(OutputSetLetters(kOutputLogical | kOutputZero | kOutputContradictory), "0CL");
  EXPECT_EQ(OutputSetLetters(0), "");
  EXPECT_EQ(OutputCodeOfLetter('c'), kOutputContradictory);
  // A letter that stands for no output is answered with 0, which is none of the codes.
  EXPECT_EQ(OutputCodeOfLetter('x'), 0);
  EXPECT_EQ(OutputLetter(kOutputDontCare), '-');
}

}  // namespace
}  // namespace zel
