// A truth table built from a native file pair from start to end: names, cases, the finished
// configuration list with its CaseIDs, and the output code array.
#include <gtest/gtest.h>

#include "data/configuration_list.h"
#include "data/data_file_reader.h"
#include "model/function_record.h"
#include "model/truth_table_model.h"
#include "truthtable/case_processors.h"

namespace zel {
namespace {

class NativeTruthTableTest : public ::testing::Test {
 protected:
  void SetUp() override {
    record_.directory = std::string(ZEL_FIXTURES_DIR) + "/native/";
    // Picking the names file, typed in another case, opens the pair too.
    record_.file_name = "votes.zvn";
    record_.file_type = kFileNative;
    data_.truth_table = &record_;
    ASSERT_EQ(ReadVariableNames(data_), kOk);
    record_.n = 2;
    const char* names[] = {"URBAN", "RICH", "VOTE"};
    for (int i = 0; i < 3; ++i) {
      record_.variable_names[static_cast<std::size_t>(i)] = names[i];
      record_.columns[static_cast<std::size_t>(i)] =
          static_cast<std::uint16_t>(FindVariable(data_, names[i]));
    }
    SetConfigurationMask(record_);
  }

  void Read() {
    SetMissingMask(record_);
    FreeConfigurations(data_);
    data_.cases_dropped = 0;
    data_.cases_converted = 0;
    TruthTableBuilder builder(data_);
    ASSERT_EQ(ReadCases(data_, builder, true), kOk);
  }

  std::vector<std::string> Texts() const {
    std::vector<std::string> texts;
    for (const ObservedConfiguration& configuration : data_.configurations) {
      texts.push_back(configuration.text);
    }
    return texts;
  }

  FunctionRecord record_;
  DataSet data_;
};

TEST_F(NativeTruthTableTest, BuildsTheTableOfTheFile) {
  EXPECT_EQ(record_.case_ids, 1);
  ASSERT_EQ(data_.VariableCount(), 3);
  EXPECT_EQ(data_.Variable(1).name, "URBAN");
  Read();
  // A5 has no comma (no values), A7 a missing output, A10 too few values: all dropped.
  EXPECT_EQ(data_.cases_read, 10u);
  EXPECT_EQ(data_.cases_dropped, 3u);
  EXPECT_EQ(data_.configuration_count, 4u);
  EXPECT_EQ(Texts(), (std::vector<std::string>{"11C", "011", "1-1", "000"}));
  EXPECT_EQ(data_.tally, (std::array<std::uint32_t, 5>{1, 3, 0, 3, 0}));

  const ObservedConfiguration& contradictory = data_.configurations[0];
  EXPECT_EQ(contradictory.count, (std::array<std::uint32_t, 3>{1, 2, 0}));
  EXPECT_EQ(contradictory.percent, (std::array<std::uint16_t, 3>{33, 67, 0}));
  // Each class keeps its own blocks: class 0 first, then class 1.
  ASSERT_EQ(MergedCaseIds(contradictory).size(), 2u);
  EXPECT_EQ(MergedCaseIds(contradictory)[0].text, "A2          =0");
  EXPECT_EQ(MergedCaseIds(contradictory)[1].text, "A1          =1  A8          =1");

  AllocateOutputArray(record_);
  BuildOutputArray(data_);
  // 00 observed 0; 10 only through 1- (1); 01 observed 1; 11 contradictory.
  EXPECT_EQ(record_.output_codes,
            (std::vector<OutputCode>{kOutputZero, kOutputOne, kOutputOne, kOutputContradictory}));
  EXPECT_EQ(data_.tally, (std::array<std::uint32_t, 5>{1, 2, 0, 1, 0}));
}

TEST_F(NativeTruthTableTest, AMissingOutputListedAsDontCareIsConverted) {
  record_.missing_columns[0] = record_.columns[2];
  Read();
  EXPECT_EQ(data_.cases_dropped, 2u);
  EXPECT_EQ(data_.cases_converted, 1u);
  EXPECT_EQ(Texts(), (std::vector<std::string>{"11C", "011", "1-1", "000"}));
  EXPECT_EQ(data_.configurations[3].count, (std::array<std::uint32_t, 3>{1, 0, 1}));
  ASSERT_EQ(MergedCaseIds(data_.configurations[3]).size(), 2u);
  EXPECT_EQ(MergedCaseIds(data_.configurations[3])[1].text, "A7          =.");
  EXPECT_EQ(data_.tally, (std::array<std::uint32_t, 5>{2, 3, 0, 3, 0}));
}

}  // namespace
}  // namespace zel
