// The data matrix editor's model: rows built from the configuration list, cell edits, the
// rebuilt truth table, row counts, contradictions, logical rows and the listing.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "editors/data_matrix_file.h"
#include "editors/data_matrix_rows.h"
#include "editors/data_matrix_table.h"
#include "editors/data_matrix_texts.h"
#include "support/file_contents.h"
#include "support/scratch_dir.h"
#include "system/memory.h"

namespace zel {
namespace {

// A finished configuration of `text` (n characters) with the given cases, in reading order.
ObservedConfiguration Configuration(const std::string& text,
                                    const std::vector<std::pair<std::string, char>>& cases) {
  ObservedConfiguration configuration;
  configuration.text = text;
  // The masks must agree with the text: "101" gives ones 0b101 and zeros 0b010, the first
  // condition being bit 0.
  MasksFromText(text, configuration.ones_mask, configuration.zeros_mask);
  for (const auto& [id, code] : cases) {
    ++configuration.count[static_cast<std::size_t>(DependentClass(code))];
    ++configuration.total;
    // A case with an empty id is still counted but leaves no entry, which is how the tests make
    // data without CaseIDs.
    if (!id.empty()) AddCaseIdEntry(configuration, MakeCaseIdEntry(id, code));
  }
  return configuration;
}

// The last character is the output, so "1101" is a row of three conditions. The row starts blank,
// with dashes and "?", and is filled through SetCell so that its masks and output follow the
// characters.
DataRow Row(const std::string& values) {
  const int n = static_cast<int>(values.size()) - 1;
  DataRow row = MakeBlankRow(n, false);
  // SetCell numbers columns from 1, and column n + 1 is the output. Its result is not looked at: a
  // "?" for the output leaves the row as the blank one began.
  for (int i = 0; i < n + 1; ++i) SetCell(row, n, i + 1, values[static_cast<std::size_t>(i)]);
  return row;
}

// Joining CaseID and values as "id:values" lets one comparison check the order, the ids and the
// cells of a whole list.
std::vector<std::string> Values(const std::list<DataRow>& rows) {
  std::vector<std::string> values;
  for (const DataRow& row : rows) values.push_back(row.case_id + ":" + row.values);
  return values;
}

// Without CaseIDs the rows come from the counts, not from the reading order: the cases 0, 1, 0 of
// "101" become two rows with 0 and then one with 1. The configurations themselves keep their order
// in the list.
TEST(DataMatrixRows, WithoutCaseIdsEachCaseIsARowByOutput) {
  DataSet data;
  data.configurations.push_back(Configuration("101", {{"", '0'}, {"", '1'}, {"", '0'}}));
  data.configurations.push_back(Configuration("000", {{"", '-'}}));
  const BuiltRows built = BuildRows(data, 3, false);
  EXPECT_TRUE(built.complete);
  EXPECT_EQ(Values(built.rows), (std::vector<std::string>{":1010", ":1010", ":1011", ":000-"}));
  EXPECT_EQ(built.rows.front().output, kRowOutputZero);
  EXPECT_EQ(built.rows.back().output, kRowOutputDontCare);
  EXPECT_EQ(built.rows.front().ones, 0b101);
  EXPECT_EQ(built.rows.front().zeros, 0b010);
}

// Rows follow the entries in reading order, and cases that the counts hold beyond the entries come
// last. An id made only of blanks is treated like a missing one.
TEST(DataMatrixRows, WithCaseIdsEachCaseKeepsItsOwnCaseIdAndCasesWithoutOneGetADot) {
  DataSet data;
  ObservedConfiguration configuration =
      Configuration("110", {{"Alpha", '0'}, {"Beta", '1'}, {"        ", '1'}});
  // The count for output 0 is now 2 with one entry to match it, so BuildRows has to add the last
  // row, ".:1100", from the count.
  ++configuration.count[0];  // a case whose CaseID entry is missing
  data.configurations.push_back(configuration);
  const BuiltRows built = BuildRows(data, 3, true);
  EXPECT_EQ(Values(built.rows),
            (std::vector<std::string>{"Alpha:1100", "Beta:1101", ".:1101", ".:1100"}));
}

// The editor needs a current row even for a new data set, so an empty list still gives one row:
// four dashes for the conditions and "?" for an output not yet typed.
TEST(DataMatrixRows, AnEmptyListGivesOneBlankRowWithoutOutput) {
  const BuiltRows built = BuildRows(DataSet{}, 4, true);
  ASSERT_EQ(built.rows.size(), 1u);
  EXPECT_EQ(built.rows.front().values, "----?");
  EXPECT_EQ(built.rows.front().case_id, ".");
  EXPECT_EQ(built.rows.front().output, kRowOutputNone);
}

TEST(DataMatrixRows, BuildingStopsWhenMemoryRunsShortAndSaysSo) {
  DataSet data;
  std::vector<std::pair<std::string, char>> cases(50, {"", '1'});
  data.configurations.push_back(Configuration("111", cases));
  // The budget leaves room for about ten rows above the reserve, far below the fifty cases. The
  // exact number depends on the cost of a list node, so the test asks only for fewer than fifty.
  // It is set after the data are built, so that only BuildRows meets the limit.
  ScopedMemoryBudget budget(kMemoryReserve + 10 * (sizeof(DataRow) + 64));
  const BuiltRows built = BuildRows(data, 3, false);
  EXPECT_FALSE(built.complete);
  EXPECT_LT(built.rows.size(), 50u);
}

// The values, the two masks and the output describe the same row and must change together, since
// the table works from them. The steps follow one row through several edits to show that no old
// bit stays behind.
TEST(DataRowCells, CellsSetTheMasksAndTheOutput) {
  DataRow row = MakeBlankRow(3, false);
  EXPECT_TRUE(SetCell(row, 3, 4, '1'));  // "-" (no output) to 1
  EXPECT_EQ(row.output, kRowOutputOne);
  EXPECT_TRUE(SetCell(row, 3, 1, '1'));
  EXPECT_TRUE(SetCell(row, 3, 2, '0'));
  EXPECT_EQ(row.values, "10-1");
  EXPECT_EQ(row.ones, 0b001);
  EXPECT_EQ(row.zeros, 0b010);
  EXPECT_TRUE(SetCell(row, 3, 1, '-'));
  // A dash has to clear the bit as well as the character; condition 2 keeps its own bit in the
  // zeros mask.
  EXPECT_EQ(row.ones, 0);
  EXPECT_FALSE(SetCell(row, 3, 1, 'L'));  // "L" only in the dependent column
  EXPECT_TRUE(SetCell(row, 3, 4, 'l'));
  EXPECT_EQ(row.values, "-0-L");
  EXPECT_EQ(row.output, kRowOutputLogical);
  // With three conditions the output is column 4, so column 5 does not exist. A refused edit
  // returns false and leaves the row as it was.
  EXPECT_FALSE(SetCell(row, 3, 5, '1'));
  EXPECT_FALSE(SetCell(row, 3, 2, 'x'));
  EXPECT_EQ(row.values, "-0-L");
}

// In "1-01" the conditions 1,-,0 reach configuration 1 (1,0,0) and configuration 3 (1,1,0). The
// other six of the eight have no row and are counted as logical in the last place of the counts.
TEST(DataMatrixTable, ARowWithADashCountsForBothConfigurationsAndAnExactRowOutweighsIt) {
  std::list<DataRow> rows = {Row("1-01")};
  MatrixTable table;
  RebuildTable(rows, 3, table);
  EXPECT_EQ(table.outputs[1], 2);
  EXPECT_EQ(table.outputs[3], 2);
  EXPECT_EQ(table.cases[1][1], 1u);
  EXPECT_EQ(table.counts, (std::array<std::uint32_t, 5>{0, 2, 0, 0, 6}));
  rows.push_back(Row("1000"));
  // The table is rebuilt from the whole list, so nothing is left over from the first call. "1000"
  // is exactly configuration 1, which moves from the 1 count to the 0 count: 1 + 1 + 6 is still 8.
  RebuildTable(rows, 3, table);
  EXPECT_EQ(table.outputs[1], 1);  // exact 0 outweighs the dash row's 1
  EXPECT_EQ(table.outputs[3], 2);
  EXPECT_EQ(table.counts, (std::array<std::uint32_t, 5>{1, 1, 0, 0, 6}));
}

// The codes are 1 for output 0, 2 for output 1, 8 for contradictory and 128 for logical; 0 means
// that no row decided the configuration. A don't care gives way to a 0 or 1 of the same rank, and
// exact rows are weighed before rows with dashes.
TEST(DataMatrixTable, OutputsCombineAsInTheTruthTable) {
  struct Case {
    std::vector<std::string> rows;  // all of configuration 3 (values 1,1,0) or reaching it
    std::uint8_t output;
  };
  const Case cases[] = {
      {{"1100", "1101"}, 8},  // exact 0 and 1: contradictory
      {{"110-", "1100"}, 1},  // exact don't care and 0
      {{"11-1", "1-00"}, 8},  // both through dashes
      {{"110L"}, 128},        // only "L": logical
      {{"110L", "1-00"}, 1},  // "L" and a dash row
      {{"11-L"}, 0},          // an "L" row with a dash adds nothing
      {{"110?"}, 0},          // a row without output adds nothing
      {{"-10-", "1-01"}, 2},  // dash don't care and dash 1
  };
  for (const Case& c : cases) {
    std::list<DataRow> rows;
    for (const std::string& values : c.rows) rows.push_back(Row(values));
    MatrixTable table;
    RebuildTable(rows, 3, table);
    // Rows with a dash reach a second configuration too, but only configuration 3 (bits 0 and 1, 1
    // + 2) is checked.
    EXPECT_EQ(table.outputs[3], c.output) << ::testing::PrintToString(c.rows);
  }
}

TEST(DataMatrixTable, RowCountsAndFindingTheNextContradiction) {
  std::list<DataRow> rows = {Row("0001"), Row("1100"), Row("0001"), Row("1101")};
  // The rows with the same condition values as the given one are counted by output in the order 0,
  // 1, don't care: 000 occurs twice, both times with 1.
  EXPECT_EQ(CountRowCases(rows, rows.front()), (std::array<std::uint32_t, 3>{0, 2, 0}));
  EXPECT_EQ(RowSummaryText(CountRowCases(rows, *std::next(rows.begin()))),
            "0 Cases=1   1 Cases=1   - Cases=0");
  // From the first row, the first row of configuration 3 is found.
  auto found = FindContradiction(rows, rows.begin());
  // The search starts at configuration 000, which agrees with itself, and stops at the second row,
  // 1100, because 1101 further down contradicts it.
  EXPECT_EQ(std::distance(rows.begin(), found), 1);
  // From that row its own configuration is skipped: none left.
  EXPECT_EQ(FindContradiction(rows, found), rows.end());
  // Found also when it is the last row.
  // Found also when it is the last row, its partner lying above the cursor.
  std::list<DataRow> last = {Row("0101"), Row("1100"), Row("0100")};
  EXPECT_EQ(std::distance(last.begin(), FindContradiction(last, std::next(last.begin()))), 2);
  MatrixTable table;
  RebuildTable(rows, 3, table);
  EXPECT_EQ(BrowseTableLine(table, 3, 3),
            " 110 => C \xB3   0 Terms=    1   1 Terms=    1   - Terms=    0 ");
}

TEST(DataMatrixTable, LogicalRowsFillTheConfigurationsWithoutRowsOnce) {
  std::list<DataRow> rows = {Row("1101"), Row("0-00")};
  MatrixTable table;
  RebuildTable(rows, 3, table);
  bool complete = false;
  // "1101" takes configuration 3, and "0-00" takes 0 and 2 through its dash, so five of eight are
  // free. The last one added is 111, which has no zero bits.
  EXPECT_EQ(AddLogicalRows(rows, 3, true, table, kRowOutputLogical, complete), 5);
  EXPECT_TRUE(complete);
  EXPECT_EQ(rows.back().values, "111L");
  EXPECT_EQ(rows.back().case_id, ".");
  EXPECT_EQ(rows.back().zeros, 0);
  // The table must be rebuilt before the next call, since AddLogicalRows reads from it which
  // configurations are free. Now the "L" rows occupy theirs, and asking again with another output
  // adds nothing.
  RebuildTable(rows, 3, table);
  EXPECT_EQ(table.counts[kMatrixCountLogical], 5u);  // "L" rows stay logical
  EXPECT_EQ(AddLogicalRows(rows, 3, true, table, kRowOutputZero, complete), 0);
  std::list<DataRow> full;
  for (int c = 0; c < 8; ++c) full.push_back(Row(ConfigurationText(c, 3) + "1"));
  RebuildTable(full, 3, table);
  EXPECT_EQ(AddLogicalRows(full, 3, false, table, kRowOutputZero, complete), 0);
}

// A 1 gives the name as it stands, a 0 gives it in small letters, and a dash drops it. A row with
// neither conditions nor output gives two empty lines, and a don't care output reads "0 OR 1".
TEST(DataMatrixTexts, TheRowExpressionNamesOnesAndLowerCaseZerosAndWraps) {
  EXPECT_EQ(RowExpression(Row("1-01"), {"STRIKE", "WAGE", "UNION"}),
            (std::array<std::string, 2>{"STRIKE union => 1", ""}));
  EXPECT_EQ(RowExpression(Row("---?"), {"A", "B", "C"}), (std::array<std::string, 2>{"", ""}));
  EXPECT_EQ(RowExpression(Row("00-"), {"A", "B"}),
            (std::array<std::string, 2>{"a b => 0 OR 1", ""}));
  const std::vector<std::string> names(12, "LONGNAME");
  const auto wrapped = RowExpression(Row("111111111111L"), names);
  // Eight names of eight letters and their blanks reach column 75; the ninth starts row 2.
  EXPECT_EQ(wrapped[0].size(), 8u * 9 - 1);
  // The four names left over and the output share the second line.
  EXPECT_EQ(wrapped[1], "LONGNAME LONGNAME LONGNAME LONGNAME => LOGICAL");
}

// The expression starts in column 4. Eight names with the blanks between them take 71 characters,
// up to column 74, so after one more blank "X" would stand in column 76.
TEST(DataMatrixTexts, ANameEndingAtColumn76StartsTheSecondRow) {
  std::vector<std::string> names(8, "EIGHTLET");
  names.push_back("X");
  const auto rows = RowExpression(Row("000000001-"), names);
  EXPECT_EQ(rows[0], "eightlet eightlet eightlet eightlet eightlet eightlet eightlet eightlet");
  EXPECT_EQ(rows[1], "X => 0 OR 1");
}

// The names are aligned at the bottom, and the longest one, OUT, sets three heading lines. Only
// configuration 1 has an output: the "L" row has a dash and decides nothing, so the other three of
// four count as logical.
TEST(DataMatrixTexts, TheListingStandsTheNamesVerticallyOverTheValues) {
  std::list<DataRow> rows = {Row("101"), Row("0-L")};
  MatrixTable table;
  RebuildTable(rows, 2, table);
  const std::vector<std::string> lines =
      RawDataMatrixListing(rows, {"AB", "C", "OUT"}, false, table);
  const std::vector<std::string> expected = {"TRUTH TABLE SUMMARY",
                                             "",
                                             " 0 Configurations                 0",
                                             " 1 Configurations                 1",
                                             " - Configurations                 0",
                                             " Contradictory Configurations     0",
                                             " Logical Configurations           3",
                                             "",
                                             "DATA MATRIX",
                                             "",
                                             "   O",
                                             " A U",
                                             " BCT",
                                             " ===",
                                             " 101",
                                             " 0-L",
                                             ""};
  EXPECT_EQ(lines, expected);
  rows.front().case_id = "Smith";
  rows.back().case_id = ".";
  const auto with_ids = RawDataMatrixListing(rows, {"AB", "C", "OUT"}, true, table);
  EXPECT_EQ(with_ids[10], "                 O");
  EXPECT_EQ(with_ids[12], " CaseID        BCT");
  // The CaseID column is 14 characters wide, and the two conditions and the output add 3. The
  // summary above it does not change, so the heading starts at the same index, 10.
  EXPECT_EQ(with_ids[13], " " + std::string(17, '='));
  EXPECT_EQ(with_ids[14], " Smith         101");
  EXPECT_EQ(with_ids[15], " .             0-L");
}

// Of the four rows two reach the file: the "L" row is left out, and so is "---1", which has an
// output but no condition value.
TEST(DataMatrixFile, SavedLinesLeaveOutLogicalAndEmptyRowsAndKeepCaseIdsWhole) {
  testing_support::ScratchDir dir;
  FunctionRecord record;
  record.n = 3;
  record.case_ids = 1;
  record.variable_names = {"A", "B", "C", "OUT"};
  std::list<DataRow> rows = {Row("1101"), Row("000L"), Row("---1"), Row("0-0-")};
  const char* ids[] = {"Smith, J", ".", ".", ""};
  int k = 0;
  for (DataRow& row : rows) row.case_id = ids[k++];
  // Rows are numbered from 1, so 0 means that no row to be saved lacks an output.
  EXPECT_EQ(FirstRowWithoutOutput(rows), 0);
  const DataFileSaveResult result = SaveDataMatrix(rows, record, {dir.Dir(), "OUT"});
  EXPECT_EQ(result.code, kOk);
  // Only the id with the comma counts as changed; the empty id is written as "." without being
  // counted.
  EXPECT_EQ(result.changed_case_ids, 1);
  // The comma would end the CaseID when the file is read: it is written as a stand-in.
  EXPECT_EQ(testing_support::FileContents(dir.File("OUT.ZDM")),
            std::string("Smith") + kCaseIdStandIn + " J,1101\r\n.,0-0-\r\n");
}

// The number is the position in the whole list, unsaved rows included, so that it names the row as
// the user sees it. Row 4 has no output either, but the first one is reported.
TEST(DataMatrixFile, TheFirstSavedRowWithoutOutputIsNamed) {
  std::list<DataRow> rows = {Row("---?"), Row("1101"), Row("1-0?"), Row("0-0?")};
  EXPECT_EQ(FirstRowWithoutOutput(rows), 3);  // the blank first row is not saved at all
}

}  // namespace
}  // namespace zel
