// The truth table editor on the scripted terminal: what it shows, recoding, the summary, the
// searches, the listings and saving new data files, including saves that fail.
#include "editors/truth_table_editor_window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "support/file_contents.h"
#include "support/screen_test.h"
#include "support/small_tmpfs.h"
#include "truth_table_fixture.h"
#include "ui/help_topics.h"

namespace zel {
namespace {

using testing_support::ConfigurationTexts;
using testing_support::FileContents;
using testing_support::ReadWholeTruthTable;
using testing_support::WriteNativePair;

// Row `row` (1-based) of a screen as the ScreenTest kept it.
std::string RowOf(const std::string& screen, int row) {
  return screen.substr(static_cast<std::size_t>((row - 1) * (kScreenColumns + 1)), kScreenColumns);
}

// Columns `first` to `last` of a row, trailing blanks removed.
std::string Cut(const std::string& row, int first, int last) {
  std::string text =
      row.substr(static_cast<std::size_t>(first - 1), static_cast<std::size_t>(last - first + 1));
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

class TruthTableEditorTest : public ScreenTest {
 protected:
  void Load(const std::vector<std::string>& names, const std::vector<std::string>& rows,
            const std::string& directory = "") {
    dir_ = directory.empty() ? scratch.Dir() : directory;
    WriteNativePair(dir_, "OLD", names, rows);
    ReadWholeTruthTable(dir_, "OLD.ZVN", record, data);
  }
  // Three configurations: 001 contradictory (K1 1, K2 0), 110 with two 1-cases, 111 don't care.
  void LoadWithCaseIds(const std::string& directory = "") {
    Load({"CASEID", "A", "B", "C", "OUT"}, {"K1,0011", "K2,0010", "K3,1101", "K4,1101", "K5,111-"},
         directory);
  }
  bool Run() {
    EditorSettings settings;
    settings.help = [this](std::uint32_t topic) { topics.push_back(topic); };
    settings.output_name = &output_name;
    return OpenTruthTableEditor(console, data, std::move(settings));
  }
  // Rows 9 to 20, columns 4 to 78, as far as they hold text.
  std::vector<std::string> ListRows(const std::string& screen) const {
    std::vector<std::string> rows;
    for (int row = 9; row <= 20; ++row) {
      std::string text = Cut(RowOf(screen, row), 4, 78);
      if (!text.empty()) rows.push_back(text);
    }
    return rows;
  }
  std::string File(const std::string& name) const { return dir_ + name; }

  testing_support::ScratchDir scratch;
  std::string dir_;
  FunctionRecord record;
  DataSet data;
  std::string output_name = "ZEL.OUT";
  std::vector<std::uint32_t> topics;
};

TEST_F(TruthTableEditorTest, ShowsEveryConfigurationWithItsCasesPerOutput) {
  LoadWithCaseIds();
  Keys({keys::kAltX});
  EXPECT_FALSE(Run());
  ASSERT_FALSE(seen.empty());
  const std::string& screen = seen.front();
  EXPECT_EQ(Cut(RowOf(screen, 2), 1, 80), "                              TRUTH TABLE SUMMARY");
  EXPECT_EQ(Cut(RowOf(screen, 3), 1, 80), "   Model: OUT = A + B + C");
  EXPECT_EQ(Cut(RowOf(screen, 6), 3, 78),
            "                          0 Cases             1 Cases             - Cases");
  EXPECT_EQ(Cut(RowOf(screen, 7), 3, 78),
            " ABCO                    Freq  Pct           Freq  Pct           Freq  Pct");
  EXPECT_EQ(ListRows(screen), (std::vector<std::string>{
                                  "001C                       1   50              1   50"
                                  "              0    0",
                                  "1101                       0    0              2  100"
                                  "              0    0",
                                  "111-                       0    0              0    0"
                                  "              1  100",
                              }));
  // The current configuration as an expression, and the status text.
  EXPECT_EQ(Cut(RowOf(screen, 23), 1, 80), "   a b C = 0 AND 1");
  EXPECT_EQ(Cut(RowOf(screen, 25), 1, 80),
            "  Number of Raw Data Cases for each Truth Table Configuration");
}

TEST_F(TruthTableEditorTest, TheColourSetsOfTheCurrentLineAndTheExpressionRows) {
  struct Case {
    bool monochrome;
    Attribute current_text, current_rest, line, expression;
    int expression_row;
  } cases[] = {{false, 0x0F, 0x3F, 0x30, 0x1F, 23}, {true, 0x70, 0x0F, 0x07, 0x0F, 22}};
  for (const Case& c : cases) {
    LoadWithCaseIds();
    console.SetMonochrome(c.monochrome);
    Keys({keys::kAltX});
    EXPECT_FALSE(Run());
    const Screen& shown = terminal.Shown();
    EXPECT_EQ(shown.AttributeAt(4, 9), c.current_text);
    EXPECT_EQ(shown.AttributeAt(7, 9), c.current_text);  // to column 4 + n
    EXPECT_EQ(shown.AttributeAt(8, 9), c.line);
    EXPECT_EQ(shown.AttributeAt(25, 9), c.current_rest);
    EXPECT_EQ(shown.AttributeAt(78, 9), c.current_rest);
    EXPECT_EQ(shown.AttributeAt(4, 10), c.line);
    EXPECT_EQ(shown.AttributeAt(30, 10), c.line);
    EXPECT_EQ(shown.AttributeAt(4, c.expression_row), c.expression);
    EXPECT_EQ(shown.ReadText(4, c.expression_row, 15), "a b C = 0 AND 1");
  }
}

TEST_F(TruthTableEditorTest, RecodingAContradictionShowsTheMarkAndTheOldAndNewCounts) {
  LoadWithCaseIds();
  // The 0-case of 001C becomes 1; then the summary, then leaving without saving.
  Keys({keys::kAltR, '1', keys::kAltO, keys::kAltT, keys::kAltO, keys::kAltX, keys::kAltQ});
  EXPECT_FALSE(Run());
  EXPECT_TRUE(Saw("Enter NEW Values Using 0, 1, or -.  Ok=Recode.  Cancel=Do Not Recode."));
  EXPECT_TRUE(Saw("0 Configurations: 0"));
  const int summary = FirstSeen("Truth Table Summary");
  ASSERT_GE(summary, 0) << AllSeen();
  const std::string& screen = seen[static_cast<std::size_t>(summary)];
  EXPECT_EQ(Cut(RowOf(seen[static_cast<std::size_t>(summary - 1)], 9), 4, 40),
            "0011                 1R    1   50");
  for (const char* line : {"Old    New", " 0 Configurations                 0      0 ",
                           " 1 Configurations                 1      2 ",
                           " - Configurations                 1      1 ",
                           " Contradictory Configurations     1      0 ",
                           "Old=Original Truth Table   New=Current Truth Table"}) {
    EXPECT_NE(screen.find(line), std::string::npos) << line << "\n" << screen;
  }
  // Leaving with changes asks in the "New File" form; Quit saves nothing.
  EXPECT_TRUE(Saw("Would you like to Create a NEW FILE for this"));
  EXPECT_TRUE(Saw("New File"));
  EXPECT_EQ(terminal.BeepCount(), 2);  // the two-tone warning
  EXPECT_EQ(record.file_name, "OLD.ZVN");
}

TEST_F(TruthTableEditorTest, RecodedOnesSavedCaseByCaseAndTheRecordNamesTheNewFile) {
  LoadWithCaseIds();
  // 1101 has two 1-cases: recoded to "0", "0", "-" it becomes 1100 with "0R" before its
  // 1-count; the new file holds both cases with 0; leaving after the save asks nothing.
  Keys({keys::kDown, keys::kAltR, keys::kTab, '0', keys::kAltO, keys::kAltN});
  Type("NEW");
  Keys({keys::kEnter, keys::kEnter, keys::kAltX});
  EXPECT_TRUE(Run());
  EXPECT_TRUE(Saw("Enter a Name for the New Data File (ZEL will provide the Extensions)"));
  EXPECT_TRUE(Saw("Name: OLD"));  // the record's name, proposed
  EXPECT_FALSE(Saw("Would you like"));
  EXPECT_TRUE(Saw("Saved NEW.ZVN and NEW.ZDM")) << AllSeen();
  EXPECT_EQ(ConfigurationTexts(data), (std::vector<std::string>{"001C", "1100", "111-"}));
  EXPECT_EQ(Cut(terminal.Row(10), 4, 48), "1100                       0    0        0R");
  EXPECT_EQ(FileContents(File("NEW.ZVN")), "CASEID\r\nA\r\nB\r\nC\r\nOUT\r\n");
  EXPECT_EQ(FileContents(File("NEW.ZDM")),
            "K2,0010\r\nK1,0011\r\nK3,1100\r\nK4,1100\r\nK5,111-\r\n");
  EXPECT_EQ(record.file_name, "NEW.ZVN");
  EXPECT_EQ(record.directory, dir_);
  EXPECT_EQ(record.file_type, kFileNative);
}

TEST_F(TruthTableEditorTest, ACaseIdWithACommaIsSavedWithAStandInAndTheUserIsToldOnce) {
  LoadWithCaseIds();
  // The first CaseID of 001C (K2, a 0-case) as a Stata or SPSS file may give it, with output 1.
  {
    CaseIdChain& chain = data.configurations[0].case_ids;
    CaseIdChain changed;
    changed.AppendEntry(MakeCaseIdEntry("Smith, J", '1'));
    for (std::size_t k = 1; k < chain.EntryCount(); ++k) changed.AppendEntry(chain.Entry(k));
    chain = changed;
  }
  Keys({keys::kAltN});
  Type("NEW");
  Keys({keys::kEnter, keys::kEnter, keys::kEnter, keys::kAltX});
  EXPECT_TRUE(Run());
  const std::vector<std::string> told = {" 1 CaseID held a Comma or a Control Character, ",
                                         " which a ZEL Data File cannot hold.  It was ",
                                         " written with \";\" in its Place, so that it Reads ",
                                         " Back Whole. "};
  const int shown = FirstSeen(told[0]);
  ASSERT_GE(shown, 0) << AllSeen();
  for (const std::string& line : told) {
    EXPECT_NE(seen[static_cast<std::size_t>(shown)].find(line), std::string::npos) << line;
  }
  int times = 0;
  for (std::size_t k = 0; k < seen.size(); ++k) {
    if (seen[k].find(told[0]) != std::string::npos &&
        (k == 0 || seen[k - 1].find(told[0]) == std::string::npos)) {
      ++times;
    }
  }
  EXPECT_EQ(times, 1);
  EXPECT_EQ(FileContents(File("NEW.ZDM")),
            "Smith; J,0011\r\nK1,0011\r\nK3,1101\r\nK4,1101\r\nK5,111-\r\n");
}

TEST_F(TruthTableEditorTest, AnEmptiedRecodeFieldKeepsItsValueAndShiftsNothing) {
  LoadWithCaseIds();
  // 001C: the 0-field emptied, the 1-field set to 0: the map is "00-", the output 0.
  Keys({keys::kAltR, keys::kBackspace, keys::kTab, '0', keys::kAltO, keys::kAltX, keys::kAltQ});
  EXPECT_FALSE(Run());
  EXPECT_EQ(data.configurations[0].recode_map, "00-");
  EXPECT_EQ(data.configurations[0].text, "0010");
}

TEST_F(TruthTableEditorTest, TheRecodeDialogsKeysMoveBetweenItsControls) {
  struct Case {
    std::vector<KeyCode> keys;
    std::string map;  // "01-" and unchanged: Cancel was pressed
  };
  // 001C. Enter and Down go to the next control, Up to the prior one; Right on Ok goes to
  // Cancel and Left on Cancel back to Ok; other characters are ignored in a value field.
  const std::vector<Case> cases = {
      {{keys::kEnter, '5', '0', keys::kDown, keys::kUp, 'x', keys::kEnter, keys::kEnter,
        keys::kRight, keys::kLeft, keys::kEnter},
       "00-"},
      {{keys::kEnter, '0', keys::kEnter, keys::kEnter, keys::kRight, keys::kEnter}, "01-"},
      {{keys::kDown, keys::kDown, '1', keys::kUp, keys::kUp, '-', keys::kDown, keys::kDown,
        keys::kDown, keys::kEnter},
       "-11"},
  };
  for (const Case& c : cases) {
    LoadWithCaseIds();
    std::vector<KeyCode> keys = {keys::kAltR};
    keys.insert(keys.end(), c.keys.begin(), c.keys.end());
    keys.push_back(keys::kAltX);
    const bool cancelled = c.map == kNoRecode;
    if (!cancelled) keys.push_back(keys::kAltQ);  // a change: leaving asks
    Keys(keys);
    EXPECT_FALSE(Run());
    EXPECT_EQ(data.configurations[0].recode_map, c.map) << c.keys.size() << " keys";
    EXPECT_EQ(data.configurations[0].text, cancelled ? "001C" : c.map == "00-" ? "0010" : "0011");
  }
}

TEST_F(TruthTableEditorTest, ARecodeLeftAsItWasStillCountsAsAChange) {
  LoadWithCaseIds();
  Keys({keys::kAltR, keys::kAltO, keys::kAltX, keys::kAltE, keys::kAltX, keys::kAltQ});
  EXPECT_FALSE(Run());
  // Edit went back to the editor; the second Alt-X asked again.
  int asked = 0;
  for (std::size_t k = 1; k < seen.size(); ++k) {
    if (seen[k].find("QUIT WITHOUT SAVING") != std::string::npos &&
        seen[k - 1].find("QUIT WITHOUT SAVING") == std::string::npos) {
      ++asked;
    }
  }
  EXPECT_EQ(asked, 2) << AllSeen();
}

TEST_F(TruthTableEditorTest, AnOutputKeyFindsTheNextConfigurationWithoutWrappingAround) {
  Load({"A", "B", "OUT"}, {"001", "011", "101", "11-", "000"});
  ASSERT_EQ(ConfigurationTexts(data), (std::vector<std::string>{"00C", "011", "101", "11-"}));
  Keys({'1', '1', '1', '2', 'c', keys::kCtrlPgUp, 'C', 'l', keys::kAltX});
  EXPECT_FALSE(Run());
  std::vector<std::string> expressions;
  for (const std::string& screen : seen) expressions.push_back(Cut(RowOf(screen, 23), 4, 78));
  EXPECT_EQ(expressions, (std::vector<std::string>{
                             "a b = 0 AND 1",  // at the start
                             "a B = 1",        // 1
                             "A b = 1",        // 1
                             "A b = 1",        // 1: the last with output 1, nothing after it
                             "A B = 0 OR 1",   // 2 stands for -
                             "A B = 0 OR 1",   // c: no contradiction after it
                             "a b = 0 AND 1",  // Ctrl-PgUp
                             "a b = 0 AND 1",  // C: none after the first
                             "a b = 0 AND 1",  // l: no logical configuration is listed
                         }));
}

TEST_F(TruthTableEditorTest, WithoutCaseIdsViewAndGotoShowMessageOne) {
  Load({"A", "B", "OUT"}, {"001", "011"});
  for (const KeyCode key : {keys::kAltG, keys::kAltI, keys::kRightClick}) {
    seen.clear();
    Keys({key, keys::kAltO, keys::kAltX});
    EXPECT_FALSE(Run());
    EXPECT_TRUE(Saw(" The Data File for this Truth Table does ")) << key;
    EXPECT_TRUE(Saw(" NOT contain CaseIds. ")) << key;
    EXPECT_FALSE(Saw("GOTO CASEID")) << key;
  }
}

TEST_F(TruthTableEditorTest, GotoCaseIdMovesToTheConfigurationAndShowsItsCaseIds) {
  LoadWithCaseIds();
  Keys({keys::kAltG});
  Type("k4");
  Keys({keys::kAltO, keys::kEsc});
  // Not found: message 2 and the cursor stays.
  Keys({keys::kAltG, keys::kEnd});
  Type("9");
  Keys({keys::kAltO, keys::kAltO, keys::kAltX});
  EXPECT_FALSE(Run());
  const int browser = FirstSeen("<CaseIds for 1101");
  ASSERT_GE(browser, 0) << AllSeen();
  EXPECT_NE(seen[static_cast<std::size_t>(browser)].find("K3          =1  K4          =1"),
            std::string::npos);
  EXPECT_TRUE(Saw(" Cannot Find CaseID: k49 "));
  EXPECT_EQ(Cut(terminal.Row(23), 4, 78), "A B c = 1");  // still on 1101
}

TEST_F(TruthTableEditorTest, ShiftUpAndDownRepeatTheSearch) {
  Load({"CASEID", "A", "B", "OUT"}, {"X1,001", "Y1,011", "X2,101", "Y2,111"});
  // Find Y (partial) forward from the first line, then again forward and back.
  Keys({keys::kAltG});
  Type("y");
  Keys({keys::kAltP, keys::kAltO, keys::kEsc, keys::kShiftDown, keys::kEsc, keys::kShiftUp,
        keys::kEsc, keys::kShiftUp, keys::kAltO, keys::kAltX});
  EXPECT_FALSE(Run());
  std::vector<std::string> titles;
  for (const std::string& screen : seen) {
    const std::size_t at = screen.find("<CaseIds for ");
    if (at != std::string::npos) titles.push_back(screen.substr(at, 16));
  }
  titles.erase(std::unique(titles.begin(), titles.end()), titles.end());
  EXPECT_EQ(titles,
            (std::vector<std::string>{"<CaseIds for 011", "<CaseIds for 111", "<CaseIds for 011"}));
  EXPECT_TRUE(Saw(" Cannot Find CaseID: y "));  // backward from the first Y: none
}

TEST_F(TruthTableEditorTest, GotoCaseIdFromTheDialogLooksAtTheCursorLineFirst) {
  Load({"CASEID", "A", "B", "OUT"}, {"X1,001", "Y1,011", "X2,101", "Y2,111"});
  // On 001, whose case is X1: Goto X1 finds 001 itself; Shift-Down then goes on to nothing.
  Keys({keys::kAltG});
  Type("x1");
  Keys({keys::kAltO, keys::kEsc, keys::kShiftDown, keys::kAltO, keys::kAltX});
  EXPECT_FALSE(Run());
  EXPECT_TRUE(Saw("<CaseIds for 001"));
  EXPECT_TRUE(Saw(" Cannot Find CaseID: x1 "));
}

TEST_F(TruthTableEditorTest, AnEmptyTableOpensAnEditorThatSaysSo) {
  FunctionRecord empty;
  empty.n = 3;
  for (std::size_t i = 0; i < 4; ++i) empty.variable_names[i] = std::string(1, "ABCD"[i]);
  empty.file_name = "GONE.ZVN";
  data.truth_table = &empty;
  Keys({keys::kAltR, keys::kAltI, '1', keys::kAltT, keys::kAltO, keys::kAltN, keys::kAltO,
        keys::kAltX});
  EXPECT_FALSE(Run());
  EXPECT_TRUE(Saw("No Case Entered this Truth Table: it has No Configurations to Show or Edit."));
  EXPECT_FALSE(Saw("Recode"));
  EXPECT_TRUE(Saw(" 0 Configurations                 0      0 "));
  EXPECT_TRUE(Saw(" This Truth Table has No Cases: "));
  EXPECT_FALSE(Saw("Create Data File"));
}

TEST_F(TruthTableEditorTest, HelpAndWhichFile) {
  LoadWithCaseIds();
  Keys({keys::kF1, keys::kAltW, keys::kEnter, keys::kAltX});
  EXPECT_FALSE(Run());
  EXPECT_EQ(topics, (std::vector<std::uint32_t>{kHelpTruthTableEditor}));
  EXPECT_TRUE(Saw("OLD.ZVN"));
  EXPECT_TRUE(Saw("Current Data File")) << AllSeen();
}

TEST_F(TruthTableEditorTest, TheMenusGiveTheCommands) {
  LoadWithCaseIds();
  // "/" opens File; Alt-E, R is Recode Output; Alt-M, T summarize; File, X leaves.
  Keys({'/', keys::kEsc, keys::kAltE, 'R', keys::kAltC, keys::kAltM, 'T', keys::kAltO, keys::kAltF,
        'X'});
  EXPECT_FALSE(Run());
  for (const char* text : {" New data file ", " Which File? ", " Save output ", " Print output ",
                           " eXit Editor ", "Create a New ZEL Data File using this Truth Table",
                           "View CaseIDs for Current Configuration",
                           "Show Frequencies for All Types of Configurations in this Truth Table",
                           "Enter NEW Values Using 0, 1, or -.", "Truth Table Summary"}) {
    EXPECT_TRUE(Saw(text)) << text;
  }
}

TEST_F(TruthTableEditorTest, ClicksOnTheMenuBarAndTheRightButton) {
  LoadWithCaseIds();
  // Over "Edit": the Edit menu; Esc. A right click: the CaseIDs of the current line. Over
  // "Alt-X=Quit": leave.
  terminal.AddClick(18, 1);
  Keys({keys::kEsc});
  terminal.AddClick(10, 12, keys::kRightClick);
  Keys({keys::kEsc});
  terminal.AddClick(70, 1);
  EXPECT_FALSE(Run());
  EXPECT_TRUE(Saw("View CaseIDs for Current Configuration"));
  EXPECT_TRUE(Saw("<CaseIds for 001C"));
  EXPECT_TRUE(terminal.RemainingEvents() == 0 && !terminal.Exhausted()) << AllSeen();
}

// ---- Saving new data files.

TEST_F(TruthTableEditorTest, CancelAtTheFileExistsQuestionKeepsTheOldNameAndTheOldFiles) {
  LoadWithCaseIds();
  const std::string old_matrix = FileContents(File("OLD.ZDM"));
  // The proposed name is the file's own: it exists. Cancel; then leaving still offers a NEW
  // file (nothing was saved), not a Save over the declined files.
  Keys({keys::kAltR, '1', keys::kAltO, keys::kAltN, keys::kEnter, keys::kEnter, keys::kAltC,
        keys::kAltX, keys::kAltQ});
  EXPECT_FALSE(Run());
  EXPECT_TRUE(Saw(" The File that you specified already exists. "));
  EXPECT_TRUE(Saw(" Would you like to Create a NEW FILE for this "));
  EXPECT_FALSE(Saw(" Would you like to SAVE your editing changes "));
  EXPECT_EQ(record.file_name, "OLD.ZVN");
  EXPECT_EQ(FileContents(File("OLD.ZDM")), old_matrix);
}

TEST_F(TruthTableEditorTest, NewNameAsksAgainAndReplaceWritesOverTheOldPair) {
  LoadWithCaseIds();
  // New Name: the dialog again, with the name typed before; NEW is saved. Then Replace over
  // OLD itself from a second New data file.
  Keys({keys::kAltR, '1', keys::kAltO, keys::kAltN, keys::kEnter, keys::kEnter, keys::kAltN});
  Type("NEW");
  Keys({keys::kEnter, keys::kEnter});
  Keys({keys::kAltN});
  Type("OLD");
  Keys({keys::kEnter, keys::kEnter, keys::kAltR, keys::kAltX});
  EXPECT_TRUE(Run());
  EXPECT_EQ(FileContents(File("NEW.ZDM")), FileContents(File("OLD.ZDM")));
  EXPECT_EQ(FileContents(File("OLD.ZDM")),
            "K2,0011\r\nK1,0011\r\nK3,1101\r\nK4,1101\r\nK5,111-\r\n");
  EXPECT_EQ(record.file_name, "OLD.ZVN");
}

TEST_F(TruthTableEditorTest, AfterASaveLeavingWithChangesOffersSaveWhichReplacesWithoutAsking) {
  LoadWithCaseIds();
  Keys({keys::kAltR, '1', keys::kAltO, keys::kAltN});
  Type("NEW");
  Keys({keys::kEnter, keys::kEnter});
  // A further recode: 1101's 1-cases to don't care; Alt-X, Save.
  Keys({keys::kDown, keys::kAltR, keys::kTab, '-', keys::kAltO, keys::kAltX, keys::kAltS});
  EXPECT_TRUE(Run());
  EXPECT_TRUE(Saw(" Would you like to SAVE your editing changes "));
  EXPECT_FALSE(Saw(" The File that you specified already exists. "));
  EXPECT_EQ(FileContents(File("NEW.ZDM")),
            "K2,0011\r\nK1,0011\r\nK3,110-\r\nK4,110-\r\nK5,111-\r\n");
}

TEST_F(TruthTableEditorTest, LeavingWithNewFileSavesAndLeaves) {
  LoadWithCaseIds();
  Keys({keys::kAltR, '1', keys::kAltO, keys::kAltX, keys::kAltN});
  Type("NEW");
  Keys({keys::kEnter, keys::kEnter});
  EXPECT_TRUE(Run());
  EXPECT_EQ(FileContents(File("NEW.ZDM")),
            "K2,0011\r\nK1,0011\r\nK3,1101\r\nK4,1101\r\nK5,111-\r\n");
  // Cancel in the name dialog after New File goes back to the editor.
  seen.clear();
  Keys({keys::kAltR, '0', keys::kAltO, keys::kAltX, keys::kAltN, keys::kAltC, keys::kAltX,
        keys::kAltQ});
  EXPECT_FALSE(Run());
}

TEST_F(TruthTableEditorTest, AnEmptyNameOrADirectoryIsRefusedAndTheDialogStays) {
  LoadWithCaseIds();
  Keys({keys::kAltN, ' ', keys::kEnter, keys::kEnter, keys::kAltO});
  Type(dir_);
  Keys({keys::kEnter, keys::kEnter, keys::kAltO, keys::kAltC, keys::kAltX});
  EXPECT_FALSE(Run());
  EXPECT_TRUE(Saw(" Please Enter a Name for the New Data File. "));
  EXPECT_TRUE(Saw(" This is the Name of a Directory: "));
  EXPECT_FALSE(std::filesystem::exists(File(".ZVN")));
  EXPECT_FALSE(std::filesystem::exists(File(".ZDM")));
}

// A save that fails shows the disk's message, leaves the old files (or no file) as they
// were, and changes neither the record nor the editor's state.
TEST_F(TruthTableEditorTest, AFullDiskShowsDiskIsFullAndLeavesTheOldPair) {
  ZEL_MOUNT_SMALL_TMPFS(disk, 64);
  LoadWithCaseIds(disk.Dir());
  const std::string old_names = FileContents(File("OLD.ZVN"));
  const std::string old_matrix = FileContents(File("OLD.ZDM"));
  disk.Fill();
  Keys({keys::kAltR, '1', keys::kAltO, keys::kAltN, keys::kEnter, keys::kEnter, keys::kAltR,
        keys::kAltO, keys::kAltN});
  Type("NEW");
  Keys({keys::kEnter, keys::kEnter, keys::kAltO, keys::kAltX, keys::kAltQ});
  EXPECT_FALSE(Run());
  EXPECT_TRUE(Saw(" Disk is Full!  ZEL Cannot Create this File. ")) << AllSeen();
  EXPECT_TRUE(Saw(" Would you like to Create a NEW FILE for this "));
  EXPECT_EQ(FileContents(File("OLD.ZVN")), old_names);
  EXPECT_EQ(FileContents(File("OLD.ZDM")), old_matrix);
  EXPECT_FALSE(std::filesystem::exists(File("NEW.ZVN")));
  EXPECT_FALSE(std::filesystem::exists(File("NEW.ZDM")));
  EXPECT_EQ(record.file_name, "OLD.ZVN");
  std::size_t files = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(disk.Dir())) {
    ++files;
  }
  EXPECT_EQ(files, 3u);  // the filler and the old pair: no temporary file left
}

TEST_F(TruthTableEditorTest, AWriteProtectedDiskShowsItsMessageAndWritesNothing) {
  ZEL_MOUNT_SMALL_TMPFS(disk, 64);
  LoadWithCaseIds(disk.Dir());
  const std::string old_matrix = FileContents(File("OLD.ZDM"));
  ASSERT_TRUE(disk.MakeReadOnly());
  Keys({keys::kAltR, '1', keys::kAltO, keys::kAltN, keys::kEnter, keys::kEnter, keys::kAltR,
        keys::kAltO, keys::kAltN});
  Type("NEW");
  Keys({keys::kEnter, keys::kEnter, keys::kAltO, keys::kAltX, keys::kAltQ});
  EXPECT_FALSE(Run());
  EXPECT_TRUE(Saw(" Disk is Write-Protected!  ZEL Cannot Create this File. ")) << AllSeen();
  EXPECT_EQ(FileContents(File("OLD.ZDM")), old_matrix);
  EXPECT_FALSE(std::filesystem::exists(File("NEW.ZVN")));
}

TEST_F(TruthTableEditorTest, AMissingDirectoryIsRefusedInTheDialog) {
  LoadWithCaseIds();
  Keys({keys::kAltN});
  Type(dir_ + "gone/NEW");
  Keys({keys::kEnter, keys::kEnter, keys::kAltO, keys::kAltC, keys::kAltX});
  EXPECT_FALSE(Run());
  EXPECT_TRUE(Saw(" Cannot Find the Directory "));
}

// ---- Listings.

// The lines of a written listing, line ends removed.
std::vector<std::string> ListingLines(const std::string& path) {
  std::vector<std::string> lines;
  std::istringstream in(FileContents(path));
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

class TruthTableListingTest : public TruthTableEditorTest {
 protected:
  void SetUp() override {
    LoadWithCaseIds();
    // The log's lines of the truth table the editor was opened on, and of the next function.
    auto add = [this](std::string text, std::uint8_t emphasis, std::uint8_t index) {
      DisplayLine line;
      line.text = std::move(text);
      line.emphasis = emphasis;
      line.function_index = index;
      log_lines.push_back(line);
    };
    add("Truth Table", 1, 1);
    add("File: OLD.ZVN", 1, 0);
    add("Model: OUT = A + B + C", 1, 0);
    add("", 0, 0);  // the separator
    add("Truth Table", 1, 2);
    record.header_line = log_lines.begin();
    output_name = scratch.File("LIST.OUT");
  }
  // Alt-S, the file name, Ok, then the output selection with the marks cleared by `clear`.
  void SaveListing(std::vector<KeyCode> selection) {
    Keys({keys::kAltS});
    Type(output_name);
    Keys({keys::kAltO});
    Keys(selection);
    Keys({keys::kAltO, keys::kAltX});
    EXPECT_FALSE(Run());
  }
  DisplayLines log_lines;
};

TEST_F(TruthTableListingTest, AllItemsGiveTheSourceTheFrequenciesAndTheCaseIds) {
  SaveListing({});
  const std::vector<std::string> lines = ListingLines(output_name);
  ASSERT_GT(lines.size(), 30u) << FileContents(output_name);
  EXPECT_EQ(lines[0].substr(0, 10), "ZEL 3.0   ");
  const std::vector<std::string> expected = {
      "",
      "TRUTH TABLE SOURCE",
      "",
      "Truth Table",
      "File: OLD.ZVN",
      "Model: OUT = A + B + C",
      "",
      "TRUTH TABLE SUMMARY",
      "",
      "                                Old    New",
      " 0 Configurations                 0      0 ",
      " 1 Configurations                 1      1 ",
      " - Configurations                 1      1 ",
      " Contradictory Configurations     1      1 ",
      "",
      " NUMBER OF RAW DATA CASES FOR EACH TRUTH TABLE CONFIGURATION",
      "",
      "   Variable Names by Column",
      "   A",
      "    B",
      "     C",
      "      OUT",
  };
  ASSERT_GE(lines.size(), expected.size() + 1);
  EXPECT_EQ(std::vector<std::string>(lines.begin() + 1, lines.begin() + 1 + expected.size()),
            expected);
  // The screen's rows 5 to 8 as plain text, then the configuration lines, whole.
  std::size_t at = 1 + expected.size();
  EXPECT_EQ(lines[at], " +" + std::string(76, '-') + "+ ");
  EXPECT_EQ(lines[at + 1],
            " |                          0 Cases             1 Cases          "
            "   - Cases   | ");
  EXPECT_EQ(lines[at + 3], " +" + std::string(76, '-') + "+ ");
  EXPECT_EQ(lines[at + 4],
            "   001C                       1   50              1   50          "
            "    0    0    ");
  EXPECT_EQ(lines[at + 4].size(), 80u);
  EXPECT_EQ(lines[at + 6].substr(0, 7), "   111-");
  EXPECT_EQ(lines[at + 7], " " + std::string(79, '-'));
  EXPECT_EQ(lines[at + 8], "");
  const std::vector<std::string> case_ids = {
      "CASEIDS FOR THE TRUTH TABLE",
      "",
      // Each dependent class has blocks of its own: one line per block.
      "001C =>          K2          =0" + std::string(49, ' ') + " ",
      "                 K1          =1" + std::string(49, ' ') + " ",
      "1101 =>          K3          =1  K4          =1" + std::string(33, ' ') + " ",
      "111- =>          K5          =-" + std::string(49, ' ') + " ",
      "",
  };
  EXPECT_EQ(std::vector<std::string>(lines.begin() + at + 9, lines.end()), case_ids);
}

TEST_F(TruthTableListingTest, WithoutTheSourceItemTheDescriptiveLinesStillLeadTheListing) {
  // Clear "Source Function Listing from Log" and the CaseIDs: the title and the descriptive
  // lines, then only the table.
  SaveListing({' ', keys::kDown, keys::kDown, ' '});
  const std::vector<std::string> lines = ListingLines(output_name);
  ASSERT_GT(lines.size(), 8u);
  EXPECT_EQ(lines[2], "TRUTH TABLE SOURCE");
  EXPECT_EQ(lines[4], "Truth Table");
  EXPECT_EQ(lines[8], "TRUTH TABLE SUMMARY");
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "CASEIDS FOR THE TRUTH TABLE"), 0);
}

TEST_F(TruthTableListingTest, NoItemMarkedWritesNothing) {
  SaveListing({' ', keys::kDown, ' ', keys::kDown, ' '});
  EXPECT_FALSE(std::filesystem::exists(output_name));
}

TEST_F(TruthTableListingTest, AScreenListingHasTheFileAndModelHeader) {
  Keys({keys::kAltS});
  Type(output_name);
  Keys({keys::kAltS, keys::kAltO, keys::kAltO, keys::kAltX});
  EXPECT_FALSE(Run());
  const std::vector<std::string> lines = ListingLines(output_name);
  ASSERT_GT(lines.size(), 5u) << FileContents(output_name);
  EXPECT_EQ(lines[1], "");
  EXPECT_EQ(lines[2], "File : OLD.ZVN");
  EXPECT_EQ(lines[3], "Model: OUT = A + B + C");
  EXPECT_EQ(lines[4], "");
  EXPECT_EQ(lines[5].substr(0, 50), std::string(30, ' ') + "TRUTH TABLE SUMMARY ");
  EXPECT_EQ(output_name, scratch.File("LIST.OUT"));  // the name used goes back
}

}  // namespace
}  // namespace zel
