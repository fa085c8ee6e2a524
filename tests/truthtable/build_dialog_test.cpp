// Screen tests of the build dialog: fields and keys, every validation message, Table, Ok,
// the File Summary's three ways out, and the 501 window back to the Select If field.
#include "truthtable/build_dialog.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "model/function_record.h"
#include "support/scratch_dir.h"
#include "support/screen_test.h"
#include "truthtable/case_reading.h"
#include "ui/help_topics.h"

namespace zel {
namespace {

class NoWindows : public CaseReadingUi {
 public:
  void OpenWait(std::string_view) override {}
  void CloseWait() override {}
  bool ConfirmChangedFile() override { return true; }
  void ShowReadError(ResultCode, const FunctionRecord&) override {}
  void ShowNameClash(const FunctionRecord&, const NameClash&) override {}
};

class BuildDialogTest : public ScreenTest {
 protected:
  void SetUp() override { Open("STRIKES.ZDM"); }
  void Open(const std::string& name) {
    ClearDataSet(data);
    record = FunctionRecord();
    record.file_name = name;
    record.directory = std::string(ZEL_FIXTURES_DIR) + "/truthtable/";
    record.file_type = kFileNative;
    data.truth_table = &record;
    NoWindows ui;
    ASSERT_EQ(LoadVariableNames(data, ui), kOk);
  }
  // Types the four fields in order (Enter moves on) and leaves the focus on Table.
  void Fill(const std::string& dependent, const std::string& independent,
            const std::string& missing = "", const std::string& select_if = "") {
    for (const std::string* text : {&dependent, &independent, &missing, &select_if}) {
      Type(*text);
      Keys({keys::kEnter});
    }
  }
  ResultCode Run() {
    return BuildTruthTable(console, data, [this](std::uint32_t topic) { topics.push_back(topic); });
  }
  // The row of the dialog's title ... rows of the screen at a key read.
  static std::string RowOf(const std::string& screen, int row) {
    return screen.substr(static_cast<std::size_t>((row - 1) * 81), 80);
  }

  DataSet data;
  FunctionRecord record;
  std::vector<std::uint32_t> topics;
};

TEST_F(BuildDialogTest, OpensWithTheFileAndTheFieldsLabelled) {
  Keys({keys::kAltC});
  EXPECT_EQ(Run(), kCancelled);
  ASSERT_FALSE(seen.empty());
  const std::string& first = seen.front();
  for (const char* text :
       {" BUILD A TRUTH TABLE ", "File Name: STRIKES.ZDM", "File Type: ZEL", "Variables: 6",
        "CaseIDs:   No", "Dependent Variable:", "Independent Variables:", "Missing-->Don't Care:",
        "Select If:", " Table  ", "   Ok   ", " Cancel ", "  Help  ",
        "Tab=Next Field   Shift-Tab=Prior Field",
        " Press Alt-V or Click Right Button for List of Variable Names ",
        "Enter the Name of the Dependent (Output) Variable"}) {
    EXPECT_NE(first.find(text), std::string::npos) << text << "\n" << first;
  }
  // The cursor starts in the dependent field.
  EXPECT_EQ(terminal.CursorRow(), 3 + 4);
}

TEST_F(BuildDialogTest, TypedEntriesOkAndLog) {
  Fill("strike", "union, wagecut boom", "boom");
  Keys({keys::kAltO, keys::kAltL});
  EXPECT_EQ(Run(), kKeepTruthTable);
  EXPECT_TRUE(Saw("File Summary")) << AllSeen();
  EXPECT_TRUE(Saw("     Total Cases Read       24     "));
  EXPECT_EQ(record.n, 3);
  EXPECT_EQ(record.variable_names[0], "UNION");
  EXPECT_EQ(record.variable_names[3], "STRIKE");
  EXPECT_EQ(record.missing_mask, 0b100);
  ASSERT_EQ(record.output_codes.size(), 8U);
  std::uint32_t configurations = 0;
  for (std::uint32_t count : data.tally) configurations += count;
  EXPECT_EQ(configurations, 8U);  // the tally now counts configurations
}

TEST_F(BuildDialogTest, SummaryMinimizeAndAgain) {
  Fill("STRIKE", "UNION WAGECUT");
  Keys({keys::kAltO, keys::kAltA});  // Again: back to the fields, the list emptied
  Keys({keys::kAltO, keys::kAltM});
  EXPECT_EQ(Run(), kOk);
  // Both reads started from an empty list: the counts are those of one read.
  std::uint32_t configurations = 0;
  for (std::uint32_t count : data.tally) configurations += count;
  EXPECT_EQ(configurations, 4U);
  EXPECT_EQ(data.cases_read, 24U);
  EXPECT_LE(data.configurations.size(), 9U);
}

TEST_F(BuildDialogTest, ValidationMessagesAndTheirFields) {
  struct Case {
    std::vector<std::string> entries;
    std::string line;
    int field_row;  // form row of the field the cursor goes to
  };
  const Case cases[] = {
      {{"", "UNION"}, " Please Specify a Dependent Variable! ", 4},
      {{"STRIKE", ""}, " Please Specify Some Independent Variables! ", 6},
      {{"STRIKE", "UNION NOSUCH"}, " Cannot Find Variable: NOSUCH ", 6},
      {{"STRIKE", "UNION", "GONE"}, " Cannot Find Variable: GONE ", 8},
      {{"STRIKX", "UNION"}, " Cannot Find Variable: STRIKX ", 4},
      {{"STRIKE", "UNION STRIKE"}, " STRIKE is Used More than Once in the Truth Table. ", 6},
      {{"STRIKE", "UNION-"}, " Variable Range Not Completely Specified. ", 6},
      {{"STRIKE", "U U U U U U U U U U U U U"}, " Cannot Find Variable: U ", 6},
      {{"STRIKE",
        "UNION,WAGECUT,LAYOFFS,LEFTGOV,BOOM,UNION,UNION,UNION,UNION,UNION,UNION,"
        "UNION,UNION"},
       " Too Many Independent Variables Specified. ",
       6},
      {{"STRIKE", "UNION", "", "UNION>1"}, "   Illegal Operator: > ", 10},
  };
  for (const Case& c : cases) {
    ScriptedTerminal script;
    Console con(script);
    std::vector<std::string> screens;
    con.keyboard().AddKeyHook([&](KeyCode&) {
      screens.push_back(script.Dump());
      return false;
    });
    std::vector<std::string> entries = c.entries;
    entries.resize(4);
    for (const std::string& text : entries) {
      script.AddText(text);
      script.AddKey(keys::kEnter);
    }
    script.AddKeys({keys::kAltO, keys::kAltA});  // the message, then Again
    script.AddKey(keys::kAltC);
    ASSERT_EQ(BuildTruthTable(con, data, nullptr), kCancelled);
    // The message was up at the Again key, with its status line.
    const std::string& at_again = screens[screens.size() - 2];
    EXPECT_NE(at_again.find(c.line), std::string::npos) << c.line << "\n" << at_again;
    EXPECT_NE(at_again.find("Again=Select Variables Again   Cancel=Quit & Return to Log"),
              std::string::npos);
    EXPECT_NE(at_again.find(" Error "), std::string::npos);
    // Back in the dialog, the cursor is on the named field.
    EXPECT_EQ(script.CursorRow(), 3 + c.field_row) << c.line;
    EXPECT_FALSE(script.Exhausted()) << c.line;
  }
}

TEST_F(BuildDialogTest, MessageCancelLeavesTheDialog) {
  Fill("", "UNION");
  Keys({keys::kAltO, keys::kAltC});
  EXPECT_EQ(Run(), kCancelled);
  EXPECT_FALSE(terminal.Exhausted());
}

TEST_F(BuildDialogTest, NoCaseEnteredGoesBackToSelectIf) {
  Fill("STRIKE", "UNION", "", "UNION=-");
  Keys({keys::kAltO, keys::kAltA});
  // Back on the Select If field: clear it and read again.
  for (int k = 0; k < 7; ++k) Keys({keys::kBackspace});
  Keys({keys::kAltO, keys::kAltL});
  EXPECT_EQ(Run(), kKeepTruthTable) << AllSeen();
  EXPECT_TRUE(Saw(" 0 Cases Have been Read From the File. "));
  EXPECT_TRUE(record.select_if.empty());
  EXPECT_EQ(data.cases_dropped, 1U);  // the one case whose STRIKE is missing
}

TEST_F(BuildDialogTest, TableShowsFrequenciesAndReturnsToTheTableButton) {
  Fill("STRIKE", "WAGECUT BOOM", "BOOM");
  Keys({keys::kAltT, keys::kAltO, keys::kEnter});  // Enter on the Table button: Table again
  Keys({keys::kAltO, keys::kAltC});
  EXPECT_EQ(Run(), kCancelled);
  EXPECT_TRUE(Saw(" WAGECUT        11     11      0      2 ")) << AllSeen();
  EXPECT_TRUE(Saw(" Missing Cases: Dropped     2  Converted     1 "));
  EXPECT_EQ(data.frequency_cases_read, 24U);  // counted once per Table, not twice
}

TEST_F(BuildDialogTest, StaysBehindItsWindowsAndLeavesNothingBehind) {
  console.screen().Fill(1, 1, kScreenColumns, kScreenRows, 0x17, 176);
  const SavedArea before = console.screen().SaveAll();
  Fill("STRIKE", "UNION");
  Keys({keys::kAltT, keys::kAltO, keys::kAltO, keys::kAltL});
  ASSERT_EQ(Run(), kKeepTruthTable);
  const int frequencies = FirstSeen(" Frequencies ");
  const int summary = FirstSeen(" File Summary ");
  ASSERT_GE(frequencies, 0);
  ASSERT_GE(summary, 0);
  EXPECT_NE(seen[frequencies].find(" BUILD A TRUTH TABLE "), std::string::npos);
  EXPECT_NE(seen[summary].find(" BUILD A TRUTH TABLE "), std::string::npos);
  EXPECT_EQ(console.screen().SaveAll().cells, before.cells);
}

TEST_F(BuildDialogTest, KeysMoveBetweenFieldsAndButtons) {
  // Down and Enter go on, Up goes back; on the buttons Left and Right move.
  Keys({keys::kDown, keys::kEnter, keys::kUp});
  Type("x");  // lands in the independent field
  Keys({keys::kDown, keys::kDown, keys::kDown, keys::kRight, keys::kRight, keys::kLeft});
  Keys({keys::kEnter});  // Ok: dependent empty
  Keys({keys::kAltA, keys::kAltH, keys::kEsc});
  EXPECT_EQ(Run(), kCancelled);
  EXPECT_TRUE(Saw(" Please Specify a Dependent Variable! ")) << AllSeen();
  EXPECT_EQ(topics, std::vector<std::uint32_t>{kHelpBuildTruthTable});
}

TEST_F(BuildDialogTest, BuildingAgainShowsTheEntriesOfTheRecord) {
  Fill("STRIKE", "UNION,WAGECUT", "strike wagecut", "union=1, boom=0");
  Keys({keys::kAltO, keys::kAltL});
  ASSERT_EQ(Run(), kKeepTruthTable);
  seen.clear();
  Keys({keys::kAltC});
  EXPECT_EQ(Run(), kCancelled);
  const std::string& first = seen.front();
  EXPECT_NE(first.find("Dependent Variable: STRIKE"), std::string::npos) << first;
  EXPECT_NE(first.find("Independent Variables: UNION WAGECUT"), std::string::npos);
  EXPECT_NE(first.find("Missing-->Don't Care: STRIKE WAGECUT"), std::string::npos);
  EXPECT_NE(first.find("Select If: UNION=1,BOOM=0"), std::string::npos);
}

TEST_F(BuildDialogTest, PickListsFillTheFields) {
  // STRIKES: UNION WAGECUT LAYOFFS LEFTGOV BOOM STRIKE.
  Keys({keys::kAltV});  // dependent: one name
  Keys({keys::kEnd, keys::kEnter});
  Keys({keys::kEnter, keys::kAltV});  // independent: several, in file order
  Keys({keys::kDown, keys::kSpace, keys::kUp, keys::kSpace, keys::kAltO});
  Type(",leftgov");
  Keys({keys::kAltV, keys::kDown, keys::kDown, keys::kSpace, keys::kAltO});  // LAYOFFS added
  Keys({keys::kAltV, keys::kSpace, keys::kAltO});                            // UNION is there
  Keys({keys::kEnter});
  terminal.AddClick(30, 3 + 8, keys::kRightClick);  // the missing field
  Keys({keys::kEnd, keys::kSpace, keys::kAltC});    // Cancel: nothing taken
  Keys({keys::kAltO, keys::kAltL});
  ASSERT_EQ(Run(), kKeepTruthTable) << AllSeen();
  EXPECT_EQ(record.variable_names[4], "STRIKE");
  EXPECT_EQ(record.n, 4);
  EXPECT_EQ(record.variable_names[0], "UNION");
  EXPECT_EQ(record.variable_names[1], "WAGECUT");
  EXPECT_EQ(record.variable_names[2], "LEFTGOV");
  EXPECT_EQ(record.variable_names[3], "LAYOFFS");
  EXPECT_EQ(record.missing_mask, 0);
  EXPECT_TRUE(Saw("Dependent Variable"));
  EXPECT_TRUE(Saw(" Independent Variables "));
  EXPECT_TRUE(Saw(" Missing to Don't Care "));
  EXPECT_TRUE(Saw("Variable   Type"));
  EXPECT_TRUE(Saw("UNION      (Boolean)"));
  EXPECT_TRUE(Saw("Use the SPACE BAR to Mark/Clear Variable Name(s)"));
}

TEST_F(BuildDialogTest, NamesWithBlanksPickedWithAltVBuildTheTruthTable) {
  // As an editor may save it: a byte-order mark, names with blanks, an empty last line.
  const testing_support::ScratchDir scratch;
  const std::filesystem::path dir = scratch.Dir();
  std::ofstream(dir / "SURVEY.ZVN", std::ios::binary)
      << "\xEF\xBB\xBF"
      << "CaseID\r\nIncome level\r\nAge group\r\nStrike\r\n\r\n";
  std::ofstream(dir / "SURVEY.ZDM", std::ios::binary) << "K1,1 0 1\r\nK2,0 1 0\r\nK3,1 1 1\r\n";
  ClearDataSet(data);
  record = FunctionRecord();
  record.file_name = "SURVEY.ZDM";
  record.directory = dir.string() + "/";
  record.file_type = kFileNative;
  data.truth_table = &record;
  NoWindows ui;
  ASSERT_EQ(LoadVariableNames(data, ui), kOk);
  ASSERT_EQ(data.VariableCount(), 3);
  Keys({keys::kAltV, keys::kEnd, keys::kEnter});  // dependent: STRIKE
  Keys({keys::kEnter, keys::kAltV, keys::kSpace, keys::kDown, keys::kSpace, keys::kAltO});
  Keys({keys::kAltO, keys::kAltL});
  ASSERT_EQ(Run(), kKeepTruthTable) << AllSeen();
  EXPECT_TRUE(Saw("INCOME L AGE GROU"));
  EXPECT_EQ(record.case_ids, 1);
  EXPECT_EQ(record.n, 2);
  EXPECT_EQ(record.variable_names[0], "INCOME L");
  EXPECT_EQ(record.variable_names[1], "AGE GROU");
  EXPECT_EQ(record.variable_names[2], "STRIKE");
  EXPECT_EQ(data.cases_read, 3U);
  EXPECT_EQ(data.cases_dropped, 0U);
}

TEST_F(BuildDialogTest, AFileThatCannotBeReadLeavesTheDialog) {
  namespace fs = std::filesystem;
  const testing_support::ScratchDir scratch;
  const fs::path dir = scratch.Dir();
  for (const char* name : {"STRIKES.ZVN", "STRIKES.ZDM"}) {
    fs::copy_file(fs::path(ZEL_FIXTURES_DIR) / "truthtable" / name, dir / name,
                  fs::copy_options::overwrite_existing);
  }
  for (KeyCode button : {keys::kAltT, keys::kAltO}) {
    ClearDataSet(data);
    record = FunctionRecord();
    record.file_name = "STRIKES.ZDM";
    record.directory = dir.string() + "/";
    record.file_type = kFileNative;
    data.truth_table = &record;
    NoWindows ui;
    ASSERT_EQ(LoadVariableNames(data, ui), kOk);
    fs::remove(dir / "STRIKES.ZDM");  // gone before the cases are read
    seen.clear();
    Fill("STRIKE", "UNION");
    Keys({button, keys::kAltC});  // the error window's Cancel
    EXPECT_EQ(Run(), kCancelled);
    EXPECT_TRUE(Saw(" ZEL has detected an Error Loading STRIKES.ZDM ")) << AllSeen();
    EXPECT_FALSE(terminal.Exhausted());
    fs::copy_file(fs::path(ZEL_FIXTURES_DIR) / "truthtable" / "STRIKES.ZDM", dir / "STRIKES.ZDM");
  }
  fs::remove_all(dir);
}

}  // namespace
}  // namespace zel
