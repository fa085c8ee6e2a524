// The table of functions: adding up to its bound, dropping, deleting with renumbering,
// counters, the X mark, copying models and selecting the data set.
#include "log/log.h"

#include <gtest/gtest.h>

#include "data/data_set.h"

namespace zel {
namespace {

// Adds a function with one first line and a separator in the display, as rendering does.
int AddShown(Log& log, FunctionKind kind = FunctionKind::kTruthTable) {
  // AddFunction gives a 1-based index, or 0 when the table is full. The 0 is not checked here, so
  // callers must stay below the bound.
  const int index = log.AddFunction();
  FunctionRecord& record = log.Record(index);
  record.kind = kind;
  DisplayLines& lines = log.display.lines;
  // The header line carries the table index, which ties the display to the record. The index fits
  // in eight bits because the table ends at 128 functions.
  lines.push_back(DisplayLine{"Header", 1, static_cast<std::uint8_t>(index), kind, kMarkNone});
  // Taken before the separator is added, while the header is still the last line.
  record.header_line = std::prev(lines.end());
  lines.push_back(DisplayLine{"", 0, 0, FunctionKind::kTruthTable, kMarkNone});
  return index;
}

TEST(NewRecord, IsEmptyWithKindZeroAndAlgorithmOne) {
  const auto record = NewRecord();
  EXPECT_EQ(record->kind, FunctionKind::kTruthTable);
  EXPECT_EQ(record->algorithm, kAlgorithmQuineMcCluskey);
  EXPECT_EQ(record->n, 0);
  EXPECT_EQ(record->data_set_serial, 0);
  EXPECT_TRUE(record->terms.empty());
  EXPECT_TRUE(record->output_codes.empty());
  EXPECT_FALSE(record->header_line.has_value());
}

// Bit 0 is the first variable. With n = 4, ones 0b0001 puts 1 in the first place, zeros 0b1000
// puts 0 in the fourth, and the two variables in neither mask become dashes.
TEST(NewTerm, BuildsItsTextFromTheMasksForTheRecordsVariables) {
  FunctionRecord record;
  record.n = 4;
  const Term term = NewTerm(0b0001, 0b1000, record);
  EXPECT_EQ(term.text, "1--0");
  EXPECT_EQ(term.ones_mask, 0b0001);
  EXPECT_EQ(term.zeros_mask, 0b1000);
  EXPECT_EQ(term.label, kLabelNone);
  EXPECT_EQ(term.reals, (std::array<double, 4>{}));
}

// Indices start at 1, which leaves 0 free as IndexOf's answer for a record that is not in the
// table.
TEST(Log, AddsAndDropsFunctionsAtTheEndOfTheTable) {
  Log log;
  EXPECT_EQ(log.AddFunction(), 1);
  EXPECT_EQ(log.AddFunction(), 2);
  FunctionRecord* second = &log.Record(2);
  EXPECT_EQ(log.IndexOf(second), 2);
  log.DropLastFunction();
  EXPECT_EQ(log.Count(), 1);
  EXPECT_EQ(log.IndexOf(second), 0);
  log.DropLastFunction();
  log.DropLastFunction();  // an empty log stays empty
  EXPECT_EQ(log.Count(), 0);
}

// A refused addition must leave the count and the address of the last record as they were, because
// other objects hold pointers to records.
TEST(Log, RefusesA129thFunctionWithoutTouchingTheTable) {
  Log log;
  for (int k = 1; k <= kMaxFunctions; ++k) ASSERT_EQ(log.AddFunction(), k);
  FunctionRecord* last = &log.Record(kMaxFunctions);
  EXPECT_TRUE(log.Full());
  EXPECT_EQ(log.AddFunction(), 0);
  EXPECT_EQ(log.Count(), kMaxFunctions);
  EXPECT_EQ(&log.Record(kMaxFunctions), last);
  EXPECT_TRUE(DropsFunction(kLogFull));
  log.DropLastFunction();
  EXPECT_EQ(log.AddFunction(), kMaxFunctions);  // room again
}

// Records keep their address when the table closes up; what changes is their index and the copy of
// it in their header line.
TEST(Log, DeletingFunctionTwoOfThreeRenumbersTheThird) {
  Log log;
  AddShown(log);
  AddShown(log, FunctionKind::kMinimized);
  AddShown(log, FunctionKind::kMinimized);
  FunctionRecord* third = &log.Record(3);
  third->minimization_number = 2;
  LineIterator third_header = *third->header_line;

  // The lines go first, because the iterator to them is held by record 2, which DeleteFunction
  // takes out of the table.
  RemoveFunctionLines(log.display, *log.Record(2).header_line);
  log.DeleteFunction(2);
  EXPECT_EQ(log.Count(), 2);
  EXPECT_EQ(&log.Record(2), third);
  EXPECT_EQ(third_header->function_index, 2);
  // Three functions of two lines make 6; removing one function leaves 4.
  EXPECT_EQ(log.display.Count(), 4);
}

// The counters count what was handed out, not what is still in the table. After #2 is deleted the
// next number is 3, so a number seen in the log is not used for a second function.
TEST(Log, CountersNeverGoBackAfterADeletion) {
  Log log;
  AddShown(log);
  const int minimized = AddShown(log, FunctionKind::kMinimized);
  log.Record(minimized).minimization_number = ++log.minimization_counter;
  const int second = AddShown(log, FunctionKind::kMinimized);
  log.Record(second).minimization_number = ++log.minimization_counter;
  log.serial_counter = 1;
  log.hypothesis_counter = 1;

  RemoveFunctionLines(log.display, *log.Record(second).header_line);
  log.DeleteFunction(second);
  EXPECT_EQ(log.minimization_counter, 2);
  EXPECT_EQ(++log.minimization_counter, 3);  // the next minimization gets number 3
  EXPECT_EQ(log.serial_counter, 1);
  EXPECT_EQ(log.hypothesis_counter, 1);
}

// The mark is stored as an index, so deletions must adjust it. Of four functions the third is
// marked: deleting 1 moves the mark to 2, deleting 3 leaves it, and deleting 2 resets it to 0,
// which means no mark.
TEST(Log, TheXMarkFollowsItsFunctionAndIsForgottenWithIt) {
  Log log;
  for (int k = 0; k < 4; ++k) AddShown(log);
  log.x_marked = 3;
  log.DeleteFunction(1);  // an earlier function: the mark moves down with its function
  EXPECT_EQ(log.x_marked, 2);
  log.DeleteFunction(3);  // a later function: the mark stays
  EXPECT_EQ(log.x_marked, 2);
  log.DeleteFunction(2);  // the marked one: forgotten
  EXPECT_EQ(log.x_marked, 0);
  EXPECT_EQ(log.Count(), 1);
}

// MarkX(3) takes the X from function 2 and replaces the intersection mark function 3 had, but
// leaves the intersection mark of function 1. ClearMarks removes both sorts.
TEST(Log, OneXMarkAtATimeAndClearingForgetsIt) {
  Log log;
  for (int k = 0; k < 3; ++k) AddShown(log);
  log.SetMark(1, kMarkIntersection);
  log.SetMark(3, kMarkIntersection);
  log.MarkX(2);
  log.MarkX(3);
  EXPECT_EQ(log.x_marked, 3);
  EXPECT_EQ((*log.Record(2).header_line)->mark, kMarkNone);
  EXPECT_EQ((*log.Record(3).header_line)->mark, kMarkX);
  EXPECT_EQ((*log.Record(1).header_line)->mark, kMarkIntersection);
  log.ClearMarks();
  EXPECT_EQ(log.x_marked, 0);
  for (int k = 1; k <= 3; ++k) EXPECT_EQ((*log.Record(k).header_line)->mark, kMarkNone);
}

// Giving back lowers the counter by one, so the next Take hands out the same number: serial 2 is
// taken, given back and taken again. The three counters run independently, hence the 1 for the
// first minimization.
TEST(Log, ACommandThatDropsItsFunctionGivesBackItsNumbers) {
  Log log;
  EXPECT_EQ(log.TakeSerial(), 1);
  EXPECT_EQ(log.TakeSerial(), 2);
  log.GiveBackSerial();
  EXPECT_EQ(log.TakeSerial(), 2);
  EXPECT_EQ(log.TakeHypothesisNumber(), 1);
  log.GiveBackHypothesisNumber();
  EXPECT_EQ(log.TakeHypothesisNumber(), 1);
  EXPECT_EQ(log.TakeMinimizationNumber(), 1);
}

// The link holds the address of the complement's record, so DeleteFunction has to reset it;
// otherwise the hypothesis would point at a record that is gone.
TEST(Log, DeletingAComplementClearsTheLinkOfItsHypothesis) {
  Log log;
  const int hypothesis = AddShown(log, FunctionKind::kHypothesis);
  const int complement = AddShown(log, FunctionKind::kHypothesisComplement);
  log.Record(hypothesis).complement_link = &log.Record(complement);
  log.DeleteFunction(complement);
  EXPECT_EQ(log.Record(hypothesis).complement_link, nullptr);
}

// The flag chooses the depth of the copy. With false the file's identity, names, n, missing mask
// and minimization number are copied; true adds the configuration mask, columns, missing columns
// and output codes. The fields checked in the last loop keep their defaults either way.
TEST(CopyModel, CopiesTheModelButNotTheSerialDateSelectIfTermsOrKind) {
  FunctionRecord src;
  src.file_name = "DATA.ZDM";
  src.directory = "/data/";
  src.file_type = kFileNative;
  src.case_ids = 1;
  src.data_set_serial = 7;
  src.file_date_time = 12345;
  src.select_if.emplace_back();
  src.minimization_number = 4;
  src.n = 2;
  src.configuration_mask = 3;
  src.variable_names = {"A", "B", "OUT"};
  src.columns = {3, 1, 2};
  src.missing_columns = {2};
  src.missing_mask = 0b100;
  src.output_codes = {1, 2, 16, 8};
  src.kind = FunctionKind::kMinimized;
  // Comes after n is set, since the term's text is built for n variables.
  src.terms.push_back(NewTerm(1, 0, src));

  FunctionRecord brief;
  CopyModel(false, brief, src);
  EXPECT_EQ(brief.file_name, "DATA.ZDM");
  EXPECT_EQ(brief.directory, "/data/");
  EXPECT_EQ(brief.file_type, kFileNative);
  EXPECT_EQ(brief.case_ids, 1);
  EXPECT_EQ(brief.minimization_number, 4);
  EXPECT_EQ(brief.variable_names, src.variable_names);
  EXPECT_EQ(brief.n, 2);
  EXPECT_EQ(brief.missing_mask, 0b100);
  EXPECT_EQ(brief.configuration_mask, 0);
  EXPECT_EQ(brief.columns[0], 0);
  EXPECT_TRUE(brief.output_codes.empty());

  FunctionRecord full;
  CopyModel(true, full, src);
  EXPECT_EQ(full.configuration_mask, 3);
  EXPECT_EQ(full.columns, src.columns);
  EXPECT_EQ(full.missing_columns, src.missing_columns);
  EXPECT_EQ(full.output_codes, src.output_codes);
  // Writing through the copy shows that the two records do not share their output codes.
  full.output_codes[0] = 4;  // its own copy
  EXPECT_EQ(src.output_codes[0], 1);
  for (const FunctionRecord* copy : {&brief, &full}) {
    EXPECT_EQ(copy->data_set_serial, 0);
    EXPECT_EQ(copy->file_date_time, 0u);
    EXPECT_TRUE(copy->select_if.empty());
    EXPECT_TRUE(copy->terms.empty());
    EXPECT_EQ(copy->kind, FunctionKind::kTruthTable);
  }
}

TEST(CopySelectIf, CopiesEveryConditionInOrder) {
  SelectIfList src(2);
  src[0].condition_text = "X=1";
  src[1].condition_text = "Y=0";
  // Starts with more entries than the source, so the size of 2 shows that the old list is replaced
  // and not appended to or partly overwritten.
  SelectIfList dest(5);
  CopySelectIf(dest, src);
  ASSERT_EQ(dest.size(), 2u);
  EXPECT_EQ(dest[0].condition_text, "X=1");
  EXPECT_EQ(dest[1].condition_text, "Y=0");
}

// Stands in for reading a file: it counts the calls and adds one variable named A. A test can then
// tell from the names whether the data set was left alone, emptied and reloaded, or merely added
// to.
class CountingLoader : public DataSetLoader {
 public:
  ResultCode LoadVariableNames(DataSet& data) override {
    ++names;
    data.variables.push_back(DataVariable{"A", kTypeBoolean, 0});
    return names_result;
  }
  ResultCode ReadTruthTable(DataSet&) override {
    ++cases;
    return kOk;
  }
  int names = 0;
  int cases = 0;
  // Set by a test to make the name step fail; the call is still counted.
  ResultCode names_result = kOk;
};

// Records 1 and 2 share serial 1 and record 3 has serial 2, while the data set starts on record 1.
// The variable KEPT is a marker that survives as long as nothing is reloaded.
class SelectDataSetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The log works on this data set through its address, both when selecting and when a record is
    // dropped.
    log_.set_data_set(&data_);
    for (std::uint16_t serial : {1, 1, 2}) log_.Record(log_.AddFunction()).data_set_serial = serial;
    data_.truth_table = &log_.Record(1);
    data_.variables.push_back(DataVariable{"KEPT", kTypeBoolean, 0});
  }
  Log log_;
  DataSet data_;
  CountingLoader loader_;
};

// Record 2 has the serial of the current record 1, so the pointer moves and neither loader method
// runs, although cases were asked for.
TEST_F(SelectDataSetTest, TheSameSerialKeepsTheDataAndPointsAtTheRecord) {
  EXPECT_EQ(log_.SelectDataSet(2, DataSetMatch::kSerial, true, loader_), kOk);
  EXPECT_EQ(data_.truth_table, &log_.Record(2));
  EXPECT_EQ(loader_.names + loader_.cases, 0);
  EXPECT_EQ(data_.Variable(1).name, "KEPT");
}

// Identity compares the records themselves, so record 2 counts as different from record 1 despite
// the equal serial. A second call for record 2 finds it already selected and loads nothing.
TEST_F(SelectDataSetTest, IdentityMatchReloadsForAnotherRecordOfTheSameSerial) {
  EXPECT_EQ(log_.SelectDataSet(2, DataSetMatch::kIdentity, true, loader_), kOk);
  EXPECT_EQ(data_.truth_table, &log_.Record(2));
  EXPECT_EQ(loader_.names, 1);
  EXPECT_EQ(loader_.cases, 1);
  // One variable and not two: KEPT was cleared before A was added.
  EXPECT_EQ(data_.VariableCount(), 1);
  EXPECT_EQ(data_.Variable(1).name, "A");  // emptied before reading again
  EXPECT_EQ(log_.SelectDataSet(2, DataSetMatch::kIdentity, true, loader_), kOk);
  EXPECT_EQ(loader_.names, 1);
}

TEST_F(SelectDataSetTest, AnotherSerialReadsNamesAndCasesOnlyWhenAsked) {
  EXPECT_EQ(log_.SelectDataSet(3, DataSetMatch::kSerial, false, loader_), kOk);
  EXPECT_EQ(loader_.names, 1);
  EXPECT_EQ(loader_.cases, 0);
}

// Names are read before cases, and an error there ends the selection with that code.
TEST_F(SelectDataSetTest, ANameErrorIsReturnedAndNoCasesAreRead) {
  loader_.names_result = kFileNotFound;
  EXPECT_EQ(log_.SelectDataSet(3, DataSetMatch::kSerial, true, loader_), kFileNotFound);
  EXPECT_EQ(loader_.cases, 0);
}

// The data set must not keep the address of a dropped record, so dropping resets its pointer to
// null.
TEST_F(SelectDataSetTest, DroppingTheRecordTheDataSetServesForgetsIt) {
  data_.truth_table = &log_.Record(3);
  log_.DropLastFunction();
  EXPECT_EQ(data_.truth_table, nullptr);
}

}  // namespace
}  // namespace zel
