// CaseID entries and blocks, finishing the configuration list, percentages, resetting.
#include "data/configuration_list.h"

#include <gtest/gtest.h>

#include "data/data_set.h"
#include "model/observed_configuration.h"
#include "support/case_id_blocks.h"

namespace zel {
namespace {

using testing_support::BlockTexts;

// The CaseID is padded with blanks or cut to 12 characters, so every entry is 12 + 1 + 1 = 14 long
// and the code is always its last character. "A17" gets nine blanks, and an empty id still gives a
// full entry.
TEST(CaseIdEntry, IsTwelveCharactersEqualsAndTheDependentCode) {
  EXPECT_EQ(MakeCaseIdEntry("A17", '1'), "A17         =1");
  EXPECT_EQ(MakeCaseIdEntry("ABCDEFGHIJKLMN", '.'), "ABCDEFGHIJKL=.");
  EXPECT_EQ(MakeCaseIdEntry("A17           ", '2'), "A17         =2");  // as native ids come
  EXPECT_EQ(MakeCaseIdEntry("", '0').size(), kCaseIdEntryLength);
}

// The class decides which chain an entry joins. Every code but 0 and 1 falls into the third, so a
// don't care and a missing value share it.
TEST(CaseIdEntry, DependentClassesAreZeroOneAndOther) {
  EXPECT_EQ(DependentClass('0'), kCaseClassZero);
  EXPECT_EQ(DependentClass('1'), kCaseClassOne);
  for (const char other : {'-', '2', '.'}) EXPECT_EQ(DependentClass(other), kCaseClassOther);
}

TEST(CaseIdBlocks, HoldFourEntriesSeparatedByTwoBlanks) {
  ObservedConfiguration configuration;
  for (int k = 1; k <= 5; ++k) {
    AddCaseIdEntry(configuration, MakeCaseIdEntry("C" + std::to_string(k), '1'));
  }
  const auto texts = BlockTexts(configuration.case_ids);
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0], "C1          =1  C2          =1  C3          =1  C4          =1");
  // A full block is four entries of 14 and three gaps of two blanks: 4 * 14 + 3 * 2 = 62
  // characters.
  EXPECT_EQ(texts[0].size(), kCaseIdBlockLength);
  EXPECT_EQ(texts[1], "C5          =1");  // the fifth entry starts a new block
  // size() counts blocks, not entries: five entries give 2.
  EXPECT_EQ(configuration.case_ids.size(), 2u);
  EXPECT_EQ(configuration.case_ids.back().text, "C5          =1");
}

TEST(FinishConfigurations, MergesChainsZeroThenOneThenOtherInReadingOrder) {
  DataSet data;
  ObservedConfiguration& configuration = data.configurations.emplace_back();
  configuration.text = "11";
  // The flags are set by hand because no data is read here, and the output is resolved from them:
  // 0 and 1 both seen make a contradiction, C, whatever else was seen.
  configuration.observed = kSeenZero | kSeenOne | kSeenDontCare;
  const std::pair<const char*, char> cases[] = {{"B1", '1'}, {"Z1", '0'}, {"O1", '.'},
                                                {"B2", '1'}, {"Z2", '0'}, {"O2", '-'}};
  // The classes arrive interleaved, so the merged order below can only come from separate chains,
  // each of which keeps its reading order.
  for (const auto& [id, code] : cases) {
    AddCaseIdEntry(configuration, MakeCaseIdEntry(id, code));
    ++configuration.total;
    // The counts are indexed 0, 1 and other; here O1 and O2 both go to the third.
    ++configuration.count[code == '0' ? 0 : code == '1' ? 1 : 2];
  }
  FinishConfigurations(data);
  EXPECT_EQ(
      BlockTexts(MergedCaseIds(configuration)),
      (std::vector<std::string>{"Z1          =0  Z2          =0", "B1          =1  B2          =1",
                                "O1          =.  O2          =-"}));
  // Merging does not repack the entries. Six would fit into two blocks, but each class begins its
  // own, so three remain.
  EXPECT_EQ(configuration.case_ids.size(), 3u);
  EXPECT_EQ(configuration.case_ids.EntryCount(), 6u);
  // Finishing appends the output letter to the text, so "11" becomes "11C".
  EXPECT_EQ(configuration.text, "11C");
}

TEST(FinishConfigurations, TalliesCasesByResolvedOutputAndCountsConfigurations) {
  DataSet data;
  const std::tuple<const char*, std::uint8_t, std::uint32_t> rows[] = {
      {"00", kSeenZero, 3},
      {"01", kSeenOne | kSeenDontCare, 5},
      {"10", kSeenZero | kSeenOne, 7},
      {"1-", kSeenDontCare, 2},
  };
  for (const auto& [text, observed, total] : rows) {
    ObservedConfiguration& configuration = data.configurations.emplace_back();
    configuration.text = text;
    configuration.observed = observed;
    configuration.total = total;
  }
  // Stale values show that the tally is started afresh and not added to; otherwise the first would
  // come out as 9 + 3 = 12.
  data.tally = {9, 9, 9, 9, 9};
  FinishConfigurations(data);
  EXPECT_EQ(data.configuration_count, 4u);
  // The slots stand for outputs 0, 1, don't care and contradiction, then one that stays 0 here.
  // They add up cases, not configurations: the contradictory row brings 7. A 1 seen together with
  // a don't care resolves to 1, so its 5 cases go to the second slot.
  EXPECT_EQ(data.tally, (std::array<std::uint32_t, 5>{3, 5, 2, 7, 0}));
  EXPECT_EQ(data.configurations[1].text, "011");
  // The first dash is the condition's value, the second the appended output.
  EXPECT_EQ(data.configurations[3].text, "1--");
}

TEST(FinishConfigurations, PercentagesOfThreeCasesOfEachOutputAreThirtyThree) {
  DataSet data;
  ObservedConfiguration& configuration = data.configurations.emplace_back();
  configuration.count = {1, 1, 1};
  configuration.total = 3;
  configuration.observed = kSeenZero | kSeenOne | kSeenDontCare;
  FinishConfigurations(data);
  // Each share is rounded by itself, 33.33 to 33, so the three need not add up to 100.
  EXPECT_EQ(configuration.percent, (std::array<std::uint16_t, 3>{33, 33, 33}));
}

TEST(PercentHalfToEven, RoundsTiesToTheEvenNeighbour) {
  struct Row {
    std::uint32_t count, total;
    std::uint16_t percent;
  };
  // Exact halves go to the even neighbour, 12.5 down to 12 but 37.5 up to 38; other values round
  // to the nearest. A total of 0 gives 0 and must not divide.
  const Row rows[] = {
      {1, 8, 12},   // 12.5
      {3, 8, 38},   // 37.5
      {1, 40, 2},   // 2.5 (not 3, as a rounding error of reals would give)
      {3, 40, 8},   // 7.5
      {1, 200, 0},  // 0.5
      {3, 200, 2},  // 1.5
      {2, 3, 67},   // 66.67
      {1, 6, 17},   // 16.67
      {7, 7, 100}, {0, 5, 0}, {0, 0, 0}, {1, 3000000, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::to_string(row.count) + "/" + std::to_string(row.total));
    EXPECT_EQ(PercentHalfToEven(row.count, row.total), row.percent);
  }
}

TEST(ResetAccumulation, EmptiesCountsFrequenciesListAndTally) {
  DataSet data;
  // Each field gets a value other than zero first, so one that the reset passed over would show.
  data.cases_read = 4;
  data.cases_dropped = 1;
  data.cases_converted = 2;
  data.frequency[3][2] = 7;
  data.frequency_cases_read = 3;
  data.frequency_cases_dropped = 3;
  data.frequency_cases_converted = 3;
  data.configurations.emplace_back();
  data.configuration_count = 1;
  data.tally = {1, 2, 3, 4, 5};
  ResetAccumulation(data);
  // The counts are unsigned, so these small values sum to 0 only if each of them is 0.
  EXPECT_EQ(data.cases_read + data.cases_dropped + data.cases_converted, 0u);
  EXPECT_EQ(data.frequency[3][2], 0u);
  EXPECT_EQ(
      data.frequency_cases_read + data.frequency_cases_dropped + data.frequency_cases_converted,
      0u);
  EXPECT_TRUE(data.configurations.empty());
  // The count is a field of its own beside the list, so emptying the list alone would leave it at
  // 1.
  EXPECT_EQ(data.configuration_count, 0u);
  EXPECT_EQ(data.tally, (std::array<std::uint32_t, 5>{}));
}

}  // namespace
}  // namespace zel
