// Variables of the data set and the reader dispatch.
#include "data/data_set.h"

#include <gtest/gtest.h>

#include <fstream>

#include "data/data_file_reader.h"
#include "model/function_record.h"
#include "support/scratch_dir.h"

namespace zel {
namespace {

// Checks lookup by name, type suffixes, the reset of a data set and the choice of a reader by file
// type. A test either builds a DataSet by hand or lets ReadVariableNames fill it through the
// FunctionRecord that truth_table points at; ReadCases then passes the cases to a CaseSink. Names
// are read before cases. WithNames makes each variable Boolean because the lookups go by name
// alone.
DataSet WithNames(std::initializer_list<const char*> names) {
  DataSet data;
  for (const char* name : names) data.variables.push_back(DataVariable{name, kTypeBoolean, 0});
  return data;
}

TEST(FindVariable, TheLastVariableOfANameWins) {
  const DataSet data = WithNames({"AGE", "INCOME", "AGE", "SEX"});
  // Positions count from 1, which leaves 0 free to mean "not found". AGE stands at 1 and at 3, and
  // the later position is given.
  EXPECT_EQ(FindVariable(data, "AGE"), 3);
  EXPECT_EQ(FindVariable(data, "SEX"), 4);
  EXPECT_EQ(FindVariable(data, "INCOME"), 2);
}

TEST(FindVariable, ComparesExactlyAndGivesZeroWhenNotFound) {
  const DataSet data = WithNames({"AGE"});
  EXPECT_EQ(FindVariable(data, "age"), 0);  // callers upper-case what the user typed
  EXPECT_EQ(FindVariable(data, "AG"), 0);
  EXPECT_EQ(FindVariable(DataSet{}, "AGE"), 0);
}

TEST(VariableTypeSuffix, ShowsTheTypeInThePickList) {
  const std::pair<char, const char*> rows[] = {
      {kTypeBoolean, " (Boolean)"}, {'b', " (Byte)"},  {'i', " (Integer)"},
      {'l', " (Integer)"},          {'f', " (Float)"}, {'d', " (Float)"},
      {'c', " (String)"},           {'z', " (String)"}};
  for (const auto& [type, suffix] : rows) EXPECT_STREQ(VariableTypeSuffix(type), suffix);
}

TEST(ClearDataSet, ForgetsTheFileAndItsAccumulation) {
  FunctionRecord record;
  DataSet data = WithNames({"A", "B"});
  // The data set borrows this local record; clearing drops the pointer. Each field is set to
  // something other than empty first, so that the checks below can fail.
  data.truth_table = &record;
  data.cases_read = 5;
  data.configurations.emplace_back();
  ClearDataSet(data);
  EXPECT_EQ(data.truth_table, nullptr);
  EXPECT_EQ(data.VariableCount(), 0);
  EXPECT_EQ(data.cases_read, 0u);
  EXPECT_TRUE(data.configurations.empty());
}

class NoCases : public CaseSink {
 public:
  // Accepts any case, so an error from ReadCases cannot come from the sink.
  ResultCode TakeCase(std::string_view, std::string_view) override { return kOk; }
};

TEST(ReaderDispatch, NativeFilesHaveAReaderAndTypesWithoutOneFailToLoad) {
  EXPECT_NE(ReaderForFileType(kFileNative), nullptr);
  FunctionRecord record;
  DataSet data;
  data.truth_table = &record;
  NoCases sink;
  // 0 and 9 lie just outside the numbered file types, one at each end.
  for (FileType type : {FileType{0}, FileType{9}}) {
    record.file_type = type;
    EXPECT_EQ(ReaderForFileType(type), nullptr);
    const ResultCode result = ReadVariableNames(data);
    EXPECT_NE(result, kOk);
    EXPECT_TRUE(DropsFunction(result));
    EXPECT_NE(result, kNoCaseEntered);  // the generic error window, not the Select If one
    EXPECT_NE(ReadCases(data, sink, true), kOk);
  }
  // Without a record there is no file type to go by, and the result must be an error, not a null
  // dereference.
  data.truth_table = nullptr;
  EXPECT_NE(ReadVariableNames(data), kOk);
}

// Adds every case as a configuration of its own, as a truth-table builder would.
class ListingSink : public CaseSink {
 public:
  // Holds a reference, so the data set must outlive the sink. It is the same data set that
  // ReadCases is given.
  explicit ListingSink(DataSet& data) : data_(data) {}
  ResultCode TakeCase(std::string_view values, std::string_view) override {
    ObservedConfiguration& configuration = data_.configurations.emplace_back();
    configuration.text = std::string(values);
    configuration.observed = kSeenOne;
    configuration.count = {0, 1, 0};
    configuration.total = 1;
    return kOk;
  }

 private:
  DataSet& data_;
};

TEST(ReaderDispatch, ReadingForATruthTableFinishesTheConfigurationList) {
  const testing_support::ScratchDir dir;
  // The matrix has no names file beside it, and reading the names still succeeds. The temporary
  // stream closes at the end of this statement, so the rows are on disk before the read.
  std::ofstream(dir.File("T.ZDM"), std::ios::binary) << "10\r\n01\r\n";
  FunctionRecord record;
  record.directory = dir.Dir();
  record.file_name = "T.ZDM";
  record.file_type = kFileNative;
  DataSet data;
  data.truth_table = &record;
  ASSERT_EQ(ReadVariableNames(data), kOk);

  ListingSink frequencies(data);
  ASSERT_EQ(ReadCases(data, frequencies, false), kOk);
  EXPECT_EQ(data.configurations[0].text, "10");  // not finished
  EXPECT_EQ(data.configuration_count, 0u);

  // The first read left two configurations here; without this the second would append to them and
  // end with four.
  data.configurations.clear();
  ListingSink builder(data);
  ASSERT_EQ(ReadCases(data, builder, true), kOk);
  EXPECT_EQ(data.configuration_count, 2u);
  // Finishing adds a third character to the two codes of the row, so "01" becomes "011". Its one
  // case is counted at index 1, which makes percent[1] 100.
  EXPECT_EQ(data.configurations[1].text, "011");
  EXPECT_EQ(data.configurations[1].percent[1], 100);
  EXPECT_EQ(data.tally, (std::array<std::uint32_t, 5>{0, 2, 0, 0, 0}));
}

}  // namespace
}  // namespace zel
