// The case processors: dropping, converting, configurations in order of first appearance,
// CaseIDs, and the frequency count.
#include "truthtable/case_processors.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "data/configuration_list.h"
#include "model/function_record.h"
#include "model/truth_table_model.h"

namespace zel {
namespace {

// A data set of `variables` Boolean variables V1.. and a record whose model takes the
// given columns (dependent last).
struct Table {
  // The data set points at the record in the same object, so a copied Table would still refer to
  // the record of its source.
  DataSet data;
  FunctionRecord record;

  Table(int variables, const std::vector<int>& model_columns, bool case_ids = false) {
    for (int k = 1; k <= variables; ++k) data.variables.push_back({"V" + std::to_string(k)});
    record.file_type = kFileNative;
    record.case_ids = case_ids ? 1 : 0;
    // The last column is the dependent and is not counted: {1, 2, 3, 4} gives n = 3. The list must
    // not be empty, or the subtraction would wrap around.
    record.n = static_cast<std::uint16_t>(model_columns.size() - 1);
    for (std::size_t i = 0; i < model_columns.size(); ++i) {
      record.columns[i] = static_cast<std::uint16_t>(model_columns[i]);
    }
    data.truth_table = &record;
  }
  // Takes data columns, while the mask has one bit per model position. With model columns 1, 3, 4,
  // data column 3 sets bit 1. The constructor must have filled the columns first.
  void MissingToDontCare(const std::vector<int>& data_columns) {
    for (std::size_t j = 0; j < data_columns.size(); ++j) {
      record.missing_columns[j] = static_cast<std::uint16_t>(data_columns[j]);
    }
    SetMissingMask(record);
  }
  void Add(const std::vector<std::string>& cases) {
    // Each call makes its own builder, so calling Add twice acts as two reads into the same data
    // set.
    TruthTableBuilder builder(data);
    for (const std::string& values : cases) builder.TakeCase(values, "");
  }
};

TEST(AddCase, WrongLengthAndRejectedCasesAreDropped) {
  Table t(4, {1, 2, 3, 4});
  // A case needs one character per variable of the file, here four, so only "1010" is taken.
  t.Add({"", "101", "10111", "1010"});
  EXPECT_EQ(t.data.cases_dropped, 3U);
  ASSERT_EQ(t.data.configurations.size(), 1U);
  // Before FinishConfigurations the text holds the independent values only; the dependent's 0 is
  // not in it.
  EXPECT_EQ(t.data.configurations[0].text, "101");
}

TEST(AddCase, MissingValuesDropOrConvert) {
  // Model: independent V1 V2 V3, dependent V4; V2 and the dependent convert.
  Table t(4, {1, 2, 3, 4});
  t.MissingToDontCare({2, 4});
  t.Add({
      ".101",  // V1 missing, not converted: dropped
      "1.01",  // V2 converted
      "1...",  // V3 missing: dropped, though V2 and the dependent would convert
      "1.0.",  // two converted values: one converted case
      "1-0-",  // don't cares as written: not converted
  });
  EXPECT_EQ(t.data.cases_dropped, 2U);
  // Counts cases, not values: "1.01" and "1.0." make 2, although three values were converted.
  EXPECT_EQ(t.data.cases_converted, 2U);
  ASSERT_EQ(t.data.configurations.size(), 1U);
  const ObservedConfiguration& c = t.data.configurations[0];
  EXPECT_EQ(c.text, "1-0");
  // Bit 0 is the first model variable, so the text "1-0" reads from the lowest bit up: V1 sets bit
  // 0 here, V2 bit 1 in the dash mask and V3 bit 2 in the zeros mask.
  EXPECT_EQ(c.ones_mask, 0b001);
  EXPECT_EQ(c.zeros_mask, 0b100);
  EXPECT_EQ(c.dash_mask, 0b010);
  EXPECT_EQ(c.ones_or_dash_mask, 0b011);
  EXPECT_EQ(c.total, 3U);
  // The counts are indexed by output: 0, 1, then don't care. "1.01" gives the single 1; "1.0." and
  // "1-0-" give the two don't cares.
  EXPECT_EQ(c.count[1], 1U);
  EXPECT_EQ(c.count[2], 2U);
  EXPECT_EQ(c.observed, kSeenOne | kSeenDontCare);
}

TEST(AddCase, MissingDependentOutsideMaskDrops) {
  Table t(3, {1, 2, 3});
  // No column converts, so the missing dependent drops the first case. The 2 in the second is
  // neither 0, 1 nor missing, and it counts as a don't care.
  t.Add({"10.", "102"});
  EXPECT_EQ(t.data.cases_dropped, 1U);
  ASSERT_EQ(t.data.configurations.size(), 1U);
  EXPECT_EQ(t.data.configurations[0].observed, kSeenDontCare);
}

TEST(AddCase, ConfigurationsKeepOrderOfFirstAppearanceAndResolve) {
  // Model columns in another order than the file: V3 V1, dependent V2.
  Table t(3, {3, 1, 2});
  t.Add({"011", "110", "001", "-11", "110"});
  // This step settles each output and adds it to the text. It must follow the last case, since a
  // later one could still contradict an output.
  FinishConfigurations(t.data);
  ASSERT_EQ(t.data.configurations.size(), 3U);
  EXPECT_EQ(t.data.configurations[0].text, "10C");  // V3=1, V1=0: outputs 1 and 0
  EXPECT_EQ(t.data.configurations[1].text, "011");
  EXPECT_EQ(t.data.configurations[2].text, "1-1");  // a don't care makes its own record
  EXPECT_EQ(t.data.configurations[0].total, 2U);
  EXPECT_EQ(t.data.tally[0], 0U);
  // Two cases of 01 and one of 1- have output 1. The single output 0 belongs to the contradictory
  // 10, so it is counted in tally[3] and tally[0] stays 0.
  EXPECT_EQ(t.data.tally[1], 3U);
  EXPECT_EQ(t.data.tally[3], 2U);  // contradictory cases
}

TEST(AddCase, CaseIdsGroupedByDependentClassInFileOrder) {
  Table t(3, {1, 2, 3}, true);
  TruthTableBuilder builder(t.data);
  const char* cases[][2] = {{"111", "Austria"}, {"110", "Belgium"}, {"11-", "Chile"},
                            {"111", "Denmark"}, {"110", "Estonia"}, {"110", "Finland"},
                            {"110", "France"},  {"110", "Germany"}, {"000", "Other"},
                            {"11.", "Dropped"}};
  for (const auto& c : cases) {
    std::string id = std::string(c[1]) + std::string(12, ' ');
    // The ID is handed over 14 characters wide, padded with blanks, and the builder keeps 12 of
    // them.
    builder.TakeCase(c[0], id.substr(0, 14));
  }
  FinishConfigurations(t.data);
  const ObservedConfiguration& first = t.data.configurations[0];
  const CaseIdChain& chain = MergedCaseIds(first);
  // A line holds four IDs, and each output class starts a new line: five zeros fill one line and
  // begin a second, then come the ones, then the don't cares. Other has inputs 00 and so belongs
  // to another configuration.
  ASSERT_EQ(chain.size(), 4U);
  EXPECT_EQ(chain[0].text, "Belgium     =0  Estonia     =0  Finland     =0  France      =0");
  EXPECT_EQ(chain[1].text, "Germany     =0");
  EXPECT_EQ(chain[2].text, "Austria     =1  Denmark     =1");
  EXPECT_EQ(chain[3].text, "Chile       =-");
  EXPECT_EQ(t.data.cases_dropped, 1U);
}

TEST(AddCase, CaseIdsCutToTwelve) {
  Table t(2, {1, 2}, true);
  TruthTableBuilder builder(t.data);
  builder.TakeCase("11", "Czechoslovaki");
  FinishConfigurations(t.data);
  EXPECT_EQ(MergedCaseIds(t.data.configurations[0])[0].text, "Czechoslovak=1");
}

TEST(AddCase, NoCaseIdsKeepsNoChains) {
  Table t(2, {1, 2});
  t.Add({"11"});
  EXPECT_TRUE(t.data.configurations[0].case_ids.empty());
}

// The plain walk of the list, first match from the head, as the reference.
std::vector<std::string> WalkTexts(const std::vector<std::string>& cases, int n) {
  struct Entry {
    Mask ones, zeros;
    std::string text;
    std::uint32_t total;
  };
  std::vector<Entry> list;
  for (const std::string& values : cases) {
    Mask ones = 0, zeros = 0;
    std::string text;
    // Nothing converts in this comparison, so a missing value anywhere drops the case.
    bool drop = values[static_cast<std::size_t>(n)] == '.';
    for (int i = 0; i < n; ++i) {
      const char v = values[static_cast<std::size_t>(i)];
      if (v == '1') ones |= static_cast<Mask>(1U << i);
      if (v == '0') zeros |= static_cast<Mask>(1U << i);
      if (v == '.') drop = true;
      text += v;
    }
    if (drop) continue;
    bool found = false;
    for (Entry& e : list) {
      // Comparing ones and zeros is enough, because a position in neither mask is a don't care.
      if (e.ones == ones && e.zeros == zeros) {
        ++e.total;
        found = true;
        break;
      }
    }
    if (!found) list.push_back({ones, zeros, text, 1});
  }
  std::vector<std::string> out;
  for (const Entry& e : list) out.push_back(e.text + "/" + std::to_string(e.total));
  return out;
}

TEST(AddCase, IndexGivesTheSameListAsTheWalk) {
  // The fixed seed gives the same cases on each run, so a failure can be repeated.
  std::mt19937 random(20261222);
  for (int n : {1, 3, 7, 12}) {
    std::vector<int> columns;
    for (int k = 1; k <= n + 1; ++k) columns.push_back(k);
    Table t(n + 1, columns);
    std::vector<std::string> cases;
    for (int c = 0; c < 3000; ++c) {
      std::string values;
      // Only the dependent can draw ".", the sixth character. If all thirteen places could at n =
      // 12, about nine cases in a hundred would survive and the lists would hardly be tested.
      for (int k = 0; k <= n; ++k) values += "0101-."[random() % (k < n ? 5 : 6)];
      cases.push_back(values);
    }
    t.Add(cases);
    std::vector<std::string> got;
    for (const auto& c : t.data.configurations)
      got.push_back(c.text + "/" + std::to_string(c.total));
    // Order and totals are both compared, so an index that finds the right entry but lists it
    // elsewhere fails too.
    EXPECT_EQ(got, WalkTexts(cases, n)) << n;
  }
}

TEST(AddCase, NewReadContinuesAnExistingList) {
  Table t(3, {1, 2, 3});
  t.Add({"111", "001"});
  t.Add({"001", "010"});  // a second builder indexes what is there
  ASSERT_EQ(t.data.configurations.size(), 3U);
  // Inputs 00 came once in each read. A builder that ignored the existing list would add a second
  // entry for them.
  EXPECT_EQ(t.data.configurations[1].total, 2U);
}

TEST(CountFrequencies, CountsEveryModelVariableAndTheTotals) {
  Table t(4, {1, 3, 4});  // V2 is not in the model
  t.MissingToDontCare({3});
  FrequencyCounter counter(t.data);
  // V2 may hold anything, even "x" or a missing value, as it is outside the model.
  for (const char* values : {"1x01", "0.11", "1.-.", "..1.", "", "01"}) {
    counter.TakeCase(values, "");
  }
  EXPECT_EQ(t.data.frequency_cases_read, 6U);
  // Wrong lengths: 2; "1.-." drops for the dependent; "..1." drops.
  EXPECT_EQ(t.data.frequency_cases_dropped, 4U);
  EXPECT_EQ(t.data.frequency_cases_converted, 0U);
  const auto& f = t.data.frequency;
  // The places are 0, 1, don't care and missing. Each row adds up to 4: dropped cases of the right
  // length are counted, the two of wrong length are not.
  EXPECT_EQ(f[0], (std::array<std::uint32_t, 4>{1, 2, 0, 1}));  // V1
  EXPECT_EQ(f[1], (std::array<std::uint32_t, 4>{1, 2, 1, 0}));  // V3
  EXPECT_EQ(f[2], (std::array<std::uint32_t, 4>{0, 2, 0, 2}));  // V4
}

TEST(CountFrequencies, ConvertedOnlyWhenNothingDrops) {
  Table t(3, {1, 2, 3});
  t.MissingToDontCare({1, 2});
  FrequencyCounter counter(t.data);
  // In "..." both independents could convert, but the missing dependent drops the case, so it
  // counts as dropped and not as converted.
  for (const char* values : {"..1", "1.0", "..."}) counter.TakeCase(values, "");
  EXPECT_EQ(t.data.frequency_cases_converted, 2U);
  EXPECT_EQ(t.data.frequency_cases_dropped, 1U);
}

}  // namespace
}  // namespace zel
