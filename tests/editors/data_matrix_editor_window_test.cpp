// The data matrix editor on the scripted terminal: the screen it opens on, editing cells and
// CaseIDs, logical rows, contradictions, and saving the rows as a native pair that reads back.
#include "editors/data_matrix_editor_window.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "support/file_contents.h"
#include "support/scratch_dir.h"
#include "support/screen_test.h"
#include "support/small_tmpfs.h"
#include "system/memory.h"
#include "truth_table_fixture.h"

namespace zel {
namespace {

using testing_support::FileContents;
using testing_support::ReadWholeTruthTable;
using testing_support::WriteNativePair;

class DataMatrixEditorTest : public ScreenTest {
 protected:
  // Three conditions A B C and the outcome OUT; `rows` are data matrix lines.
  void Open(const std::vector<std::string>& rows, bool case_ids) {
    std::vector<std::string> names = {"A", "B", "C", "OUT"};
    if (case_ids) names.insert(names.begin(), "CASEID");
    WriteNativePair(dir.Dir(), "SRC", names, rows);
    ReadWholeTruthTable(dir.Dir(), "SRC.ZDM", record, data);
  }
  bool Run() { return OpenDataMatrixEditor(console, data, {}); }
  std::string Row(int screen, int row) const {
    return seen[static_cast<std::size_t>(screen)].substr(static_cast<std::size_t>(row - 1) * 81,
                                                         80);
  }
  std::string LastRow(int row) const { return Row(static_cast<int>(seen.size()) - 1, row); }

  testing_support::ScratchDir dir;
  FunctionRecord record;
  DataSet data;
};

TEST_F(DataMatrixEditorTest, OpensOnOneRowPerCaseWithCaseIdsAndTheNameOverTheCursor) {
  Open({"Anna,1100", "Bert,1101", "Cleo,0010"}, true);
  Keys({keys::kRight, keys::kAltX});
  EXPECT_FALSE(Run());
  EXPECT_EQ(Row(0, 2).find(" DATA MATRIX EDITOR "), 30u);
  EXPECT_EQ(Row(0, 3).substr(0, 20), "   File:  SRC.ZDM   ");
  EXPECT_EQ(Row(0, 4).substr(0, 30), "   Model: OUT = A + B + C     ");
  EXPECT_EQ(Row(0, 7).substr(0, 20), " \xB3 CASEID        A  ");
  // The rows keep the order of the configuration list, each case with its CaseID.
  EXPECT_EQ(Row(0, 9).substr(3, 20), "Anna          1100  ");
  EXPECT_EQ(Row(0, 10).substr(3, 20), "Bert          1101  ");
  EXPECT_EQ(Row(0, 11).substr(3, 20), "Cleo          0010  ");
  EXPECT_EQ(Row(0, 25).substr(0, 57), "  To Edit CaseID:  Press Space Bar or Click Right Button ");
  // After Right the name of the second variable stands over its cell.
  EXPECT_EQ(Row(1, 7).substr(17, 3), " B ");
  EXPECT_EQ(record.file_type, kFileNative);
  EXPECT_EQ(record.file_name, "SRC.ZDM");
}

TEST_F(DataMatrixEditorTest,
       TypedCellsSetTheRowAndItsExpressionAndBackspaceInColumnOneDoesNothing) {
  Open({"110-", "0010"}, false);
  Keys({keys::kBackspace, '0', '1', 'L', '1', '1', keys::kAltX, 'q'});
  EXPECT_FALSE(Run());
  // "L" is refused outside the last column; the cursor stays within column n+1.
  EXPECT_EQ(LastRow(9).substr(3, 4), "0111");
  EXPECT_EQ(LastRow(23).substr(0, 20), "   a B C => 1       ");
  EXPECT_NE(AllSeen().find("Would you like to Create a NEW FILE"), std::string::npos);
}

TEST_F(DataMatrixEditorTest, SavedRowsReadBackCaseByCaseWithoutLogicalAndEmptyRows) {
  Open({"Anna,1100", "Bo,1101"}, true);
  const std::string target = dir.Dir() + "NEW";
  // Row 1 becomes 1,1,1 => 1; then a new row typed with CaseID "Zoe"; an empty row and an
  // "L" row are appended and not saved.
  std::vector<KeyCode> keys = {keys::kRight, keys::kRight, '1', keys::kCtrlPgDn, keys::kEnter};
  for (char c : std::string("011-")) keys.push_back(c);
  keys.push_back(keys::kSpace);
  for (char c : std::string("Zo,e")) keys.push_back(c);  // the comma is refused
  keys.push_back(keys::kEnter);
  keys.push_back(keys::kEnter);  // an empty row
  keys.push_back(keys::kEnter);
  for (char c : std::string("000L")) keys.push_back(c);
  keys.push_back(keys::kAltN);
  Keys(keys);
  Type(target);
  Keys({keys::kEnter, keys::kEnter, keys::kAltX});
  EXPECT_TRUE(Run());
  EXPECT_EQ(FileContents(target + ".ZVN"), "CASEID\r\nA\r\nB\r\nC\r\nOUT\r\n");
  EXPECT_EQ(FileContents(target + ".ZDM"), "Anna,1110\r\nBo,1101\r\nZoe,011-\r\n");
  EXPECT_EQ(record.file_name, "NEW.ZVN");
  FunctionRecord again;
  DataSet reread;
  ReadWholeTruthTable(dir.Dir(), "NEW.ZDM", again, reread);
  EXPECT_EQ(reread.cases_read, 3u);
}

TEST_F(DataMatrixEditorTest, TheCaseIdFieldProposesTheOldCaseIdAndRefusesACommaWithAWord) {
  Open({"Anna,1100", "Bert,1101", "Cleo,0010", "Dora,0011"}, true);
  std::vector<KeyCode> keys;
  const auto edit = [&keys](const std::string& typed) {
    keys.push_back(keys::kSpace);
    for (char c : typed) keys.push_back(c);
    keys.push_back(keys::kEnter);  // the CaseID is taken; Enter again goes down a row
    keys.push_back(keys::kEnter);
  };
  edit("Zoe");  // typing replaces "Anna"
  keys.insert(keys.end(), {keys::kSpace, keys::CtrlKey('y'), keys::kEnter, keys::kEnter});
  // The cursor moved first: "Cleo" is edited.
  keys.insert(keys.end(), {keys::kSpace, keys::kEnd, '2', keys::kEnter, keys::kEnter});
  keys.insert(keys.end(), {keys::kSpace, ',', 'X', keys::kEnter, keys::kAltX, 'q'});
  Keys(keys);
  EXPECT_FALSE(Run());
  EXPECT_EQ(LastRow(9).substr(3, 4), "Zoe ");
  EXPECT_EQ(LastRow(10).substr(3, 4), ".   ") << "Ctrl-Y emptied it";
  EXPECT_EQ(LastRow(11).substr(3, 6), "Cleo2 ");
  EXPECT_EQ(LastRow(12).substr(3, 4), "X   ");
  EXPECT_EQ(terminal.BeepCount(), 1 + 2) << "the comma, then the question on leaving";
  const int refused = FirstSeen("No Comma in a CaseID: a Comma Would End the CaseID");
  ASSERT_GE(refused, 0) << AllSeen();
  EXPECT_EQ(Row(refused, 25).substr(2, 9), "No Comma ");
  // The next key brings the prompt back.
  EXPECT_EQ(Row(refused + 1, 25).substr(2, 11), "Edit CaseID");
}

TEST_F(DataMatrixEditorTest, ARowWithoutOutputIsNotSavedAndTheMessageNamesIt) {
  Open({"1101"}, false);
  Keys({keys::kEnter, '1', keys::kAltN, keys::kEnter, keys::kAltX, 'q'});
  EXPECT_FALSE(Run());
  EXPECT_TRUE(Saw(" Row 2 has No Output Value. "));
  EXPECT_FALSE(Saw("Create Data File"));
  EXPECT_TRUE(Saw("1--?"));
}

TEST_F(DataMatrixEditorTest, LogicalRowsAreAddedOnceAndContradictionsAreFound) {
  Open({"0001", "1100", "0011", "1101"}, false);
  Keys({keys::kAltC,               // from row 1: the first row of 1,1,0
        keys::kAltC,               // none after it
        keys::kEnter,              // past the message
        keys::kAltL, keys::kAltO,  // logical rows with "L"
        keys::kAltL, keys::kAltO,  // none left
        keys::kEnter, keys::kAltT, keys::kEnter, keys::kAltX, 'q'});
  EXPECT_FALSE(Run());
  EXPECT_TRUE(Saw("1100  0 Cases=1   1 Cases=1   - Cases=0"));
  EXPECT_TRUE(Saw(" No More Contradictions Exist. "));
  EXPECT_TRUE(Saw(" The Truth Table is fully specified. "));
  EXPECT_TRUE(Saw(" Logical Configurations           5 "));
  EXPECT_TRUE(Saw(" Contradictory Configurations     1 "));
  EXPECT_TRUE(Saw("111L"));
}

TEST_F(DataMatrixEditorTest, DeletingTheLastRowMovesUpAndTheOnlyRowIsBlankedInstead) {
  Open({"1101", "0010"}, false);
  Keys({keys::kDown, keys::kAltD, '0', keys::kAltD, keys::kAltI, keys::kAltX, 'q'});
  EXPECT_FALSE(Run());
  // After the first Alt-D the row above is current: "0" lands in its first cell.
  EXPECT_EQ(Row(3, 9).substr(3, 4), "0101");
  EXPECT_EQ(Row(3, 10).substr(3, 4), "    ");
  // The only row is blanked, and Alt-I puts a new blank row in front of it.
  EXPECT_EQ(Row(4, 9).substr(3, 4), "---?");
  EXPECT_EQ(Row(5, 9).substr(3, 4), "---?");
  EXPECT_EQ(Row(5, 10).substr(3, 4), "---?");
}

TEST_F(DataMatrixEditorTest, ASaveIntoAFullDiskSaysSoAndLeavesTheOldPair) {
  std::vector<std::string> rows(300, "1101");
  Open(rows, false);
  ZEL_MOUNT_SMALL_TMPFS(disk, 64);
  {
    std::ofstream(disk.File("OLD.ZVN")) << "A\r\nB\r\nC\r\nOUT\r\n";
    std::ofstream(disk.File("OLD.ZDM")) << "0001\r\n";
  }
  disk.Fill();
  Keys({'0', keys::kAltN});
  Type(disk.Dir() + "OLD");
  Keys({keys::kEnter, keys::kEnter, keys::kAltR, keys::kEnter, keys::kAltX, 'q'});
  EXPECT_FALSE(Run());
  EXPECT_TRUE(Saw("Disk is Full!"));
  EXPECT_EQ(FileContents(disk.File("OLD.ZDM")), "0001\r\n");
  EXPECT_EQ(FileContents(disk.File("OLD.ZVN")), "A\r\nB\r\nC\r\nOUT\r\n");
}

TEST_F(DataMatrixEditorTest, TheColourSetsOfTheScreenTheCurrentRowAndTheExpressionRows) {
  struct Case {
    bool monochrome;
    Attribute fill, label, rows, frame, heading, current;
    int expression_row;
  } cases[] = {{false, 0x1F, 0x1E, 0x30, 0x30, 0x3F, 0x0F, 23},
               {true, 0x07, 0x0F, 0x07, 0x0F, 0x0F, 0x70, 22}};
  std::vector<Attribute> at;
  std::string expression;
  const Case* c_shown = nullptr;
  console.keyboard().AddKeyHook([&](KeyCode& key) {
    if (key != keys::kAltX || !at.empty()) return false;
    const Case& c = *c_shown;
    const Screen& s = console.screen();
    for (auto [x, y] : std::vector<std::pair<int, int>>{{40, 5},
                                                        {4, 3},
                                                        {4, 4},
                                                        {2, 6},
                                                        {2, 8},
                                                        {79, 12},
                                                        {30, 12},
                                                        {4, 10},
                                                        {18, 10},
                                                        {4, 7},
                                                        {19, 7},
                                                        {4, 9},
                                                        {18, 9},
                                                        {21, 9},
                                                        {22, 9},
                                                        {40, c.expression_row}})
      at.push_back(s.AttributeAt(x, y));
    expression = s.ReadText(4, c.expression_row, 12);
    return false;
  });
  for (const Case& c : cases) {
    Open({"Anna,1100", "Bert,1101"}, true);
    console.SetMonochrome(c.monochrome);
    at.clear();
    c_shown = &c;
    // "1" in the first cell: the cursor goes to the second column, the expression is shown.
    Keys({'1', keys::kAltX, keys::kAltQ});
    EXPECT_FALSE(Run());
    EXPECT_EQ(at, (std::vector<Attribute>{c.fill, c.label, c.label, c.frame, c.frame, c.frame,
                                          c.rows, c.rows, c.rows, c.heading, c.heading, c.heading,
                                          c.current, c.current, c.rows, c.fill}))
        << c.monochrome;
    EXPECT_EQ(expression, "A B c => 0  ");
  }
}

std::vector<std::string> ListingLines(const std::string& path) {
  std::vector<std::string> lines;
  std::istringstream in(FileContents(path));
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

TEST_F(DataMatrixEditorTest, AListingOfANewDataSetHasTheTitleAloneAndEveryRowTyped) {
  // As after New data file in the log: no cases, no source function in the log.
  record = FunctionRecord();
  record.n = 3;
  record.case_ids = 1;
  record.variable_names = {"A", "B", "C", "OUT"};
  ClearDataSet(data);
  data.truth_table = &record;
  const std::string listing = dir.File("LIST.OUT");
  std::vector<KeyCode> keys = {keys::kSpace, 'Z', 'o', 'e', keys::kEnter, '1', '0', '1', '1'};
  // A row of "-" only with an output, and an "L" row: listed, though never saved.
  for (char c : std::string("\r---1\r000L")) keys.push_back(c == '\r' ? keys::kEnter : c);
  keys.push_back(keys::kAltS);
  Keys(keys);
  Type(listing);
  Keys({keys::kAltO, keys::kAltO, keys::kAltX, keys::kAltQ});
  EXPECT_FALSE(Run());
  const std::vector<std::string> lines = ListingLines(listing);
  ASSERT_GT(lines.size(), 4u) << FileContents(listing);
  const std::vector<std::string> expected = {
      "", "DATA MATRIX SOURCE", "", "", "TRUTH TABLE SUMMARY", "",
      " 0 Configurations                 0",
      // The "-" row reaches every configuration.
      " 1 Configurations                 8", " - Configurations                 0",
      " Contradictory Configurations     0", " Logical Configurations           0", "",
      "DATA MATRIX", "", "                  O", "                  U", " CaseID        ABCT",
      " ==================", " Zoe           1011", " .             ---1", " .             000L",
      ""};
  EXPECT_EQ(std::vector<std::string>(lines.begin() + 1, lines.end()), expected);
}

TEST_F(DataMatrixEditorTest, AScreenListingHasNoHeaderOnlyTheScreenRows) {
  Open({"1101"}, false);
  const std::string listing = dir.File("LIST.OUT");
  Keys({keys::kAltS});
  Type(listing);
  Keys({keys::kAltS, keys::kAltO, keys::kAltO, keys::kAltX});
  EXPECT_FALSE(Run());
  const std::vector<std::string> lines = ListingLines(listing);
  ASSERT_GT(lines.size(), 3u) << FileContents(listing);
  EXPECT_EQ(lines[0].substr(0, 7), "ZEL 3.0");
  EXPECT_EQ(lines[1].find(" DATA MATRIX EDITOR "), 30u) << FileContents(listing);
  EXPECT_EQ(lines[2].substr(0, 20), "   File:  SRC.ZDM   ");
}

TEST_F(DataMatrixEditorTest, InsertingAndAppendingAtTheMemoryReserveChangeNothing) {
  Open({"1101"}, false);
  // Room for the one row the editor builds, then the reserve alone.
  ScopedMemoryBudget budget(kMemoryReserve + sizeof(DataRow) + 64);
  Keys({keys::kAltI, keys::kEnter, keys::kCtrlEnter, keys::kEsc, keys::kAltX, keys::kAltQ});
  EXPECT_FALSE(Run());
  EXPECT_FALSE(Saw("Would you like")) << AllSeen();
  EXPECT_EQ(LastRow(9).substr(3, 4), "1101");
  EXPECT_EQ(LastRow(10).substr(3, 4), "    ");
}

TEST_F(DataMatrixEditorTest, DeletingTheOnlyRowWithCaseIdsLeavesItsCaseIdEmpty) {
  Open({"Anna,1100"}, true);
  Keys({keys::kAltD, keys::kAltX, keys::kAltQ});
  EXPECT_FALSE(Run());
  EXPECT_EQ(Row(1, 9).substr(3, 20), "              ---?  ");
}

TEST_F(DataMatrixEditorTest, ASaveUnderANewNameIntoAFullDiskLeavesNoFileAndTheEditorOpen) {
  std::vector<std::string> rows(300, "1101");
  Open(rows, false);
  ZEL_MOUNT_SMALL_TMPFS(disk, 64);
  disk.Fill();
  // The failed save keeps the changed flag: Alt-X still asks, and Quit leaves.
  Keys({'0', keys::kAltN});
  Type(disk.Dir() + "NEW");
  Keys({keys::kEnter, keys::kEnter, keys::kEnter, keys::kAltX, keys::kAltQ});
  EXPECT_FALSE(Run());
  EXPECT_TRUE(Saw("Disk is Full!"));
  EXPECT_TRUE(Saw("Would you like to Create a NEW FILE"));
  std::vector<std::string> left;
  for (const auto& entry : std::filesystem::directory_iterator(disk.Dir()))
    left.push_back(entry.path().filename().string());
  EXPECT_EQ(left, std::vector<std::string>{"filler"});
}

TEST_F(DataMatrixEditorTest, TheLastColumnKeepsTheCursorSoASecondValueReplacesTheFirst) {
  Open({"110-"}, false);
  Keys({keys::kEnd, '1', keys::kF2, '0', keys::kAltX, keys::kAltQ});
  EXPECT_FALSE(Run());
  EXPECT_EQ(Row(2, 9).substr(3, 4), "1101");  // "-" turned into 1
  EXPECT_EQ(Row(2, 7).substr(3, 6), "   OUT");
  EXPECT_EQ(Row(4, 9).substr(3, 4), "1100");
  EXPECT_EQ(Row(4, 23).substr(0, 14), "   A B c => 0 ");
}

}  // namespace
}  // namespace zel
