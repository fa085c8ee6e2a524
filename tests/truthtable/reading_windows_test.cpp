// Screen tests of the windows around reading: File Type?, the changed-file warning, the read
// error window, Frequencies and the File Summary.
#include <gtest/gtest.h>

#include "model/function_record.h"
#include "support/screen_test.h"
#include "truthtable/changed_file_window.h"
#include "truthtable/file_summary_window.h"
#include "truthtable/file_type_dialog.h"
#include "truthtable/frequencies_window.h"
#include "truthtable/missing_file_window.h"
#include "truthtable/please_wait_window.h"
#include "truthtable/read_error_window.h"
#include "ui/help_topics.h"

namespace zel {
namespace {

// Drives the windows around reading with scripted keys and checks both what they return and what
// they draw. The keys are queued before a window opens, and the window then runs until one of them
// closes it, so a missing key would leave it without input. Text is looked up in the screens
// recorded by the shared test console. Where only the return value matters, each case gets a
// terminal and console of its own, so no key can carry over to the next.
class ReadingWindowsTest : public ScreenTest {};

TEST_F(ReadingWindowsTest, FileTypeWindowChoosesByHotKeyOrSpace) {
  struct Case {
    std::vector<KeyCode> keys;
    int type;
  };
  // The result is the item's place in the list, from 1 for Zel to 6 for sYstat, and 0 when the
  // window is left by Cancel or Esc, even if a type was marked before. The arrows only move the
  // highlight; Space marks the item, so two downs and Space give 3.
  const Case cases[] = {
      {{keys::kAltO}, 1},                // Zel is marked first
      {{keys::kAltY, keys::kAltO}, 6},   // s~Y~stat
      {{keys::kAltX, keys::kEnter}, 5},  // Enter on the radio group: Ok
      {{keys::kDown, keys::kDown, keys::kSpace, keys::kAltO}, 3},
      {{keys::kAltG, keys::kAltC}, 0},
      {{keys::kAltS, keys::kEsc}, 0},
  };
  for (const Case& c : cases) {
    ScriptedTerminal script;
    Console con(script);
    script.AddKeys(c.keys);
    EXPECT_EQ(AskFileType(con, "SURVEY.CSV", kFileNative, nullptr), c.type) << c.keys.size();
  }
}

TEST_F(ReadingWindowsTest, FileTypeWindowShowsItsTextsAndHelp) {
  std::vector<std::uint32_t> topics;
  // Help calls back and leaves the window open, so a third key is needed to close it.
  Keys({keys::kTab, keys::kAltH, keys::kAltC});
  EXPECT_EQ(AskFileType(console, "SURVEY.CSV", kFileNative,
                        [&](std::uint32_t t) { topics.push_back(t); }),
            0);
  // Exactly one call, with the topic of this window.
  EXPECT_EQ(topics, std::vector<std::uint32_t>{kHelpFileType});
  EXPECT_TRUE(Saw("File Type?"));
  EXPECT_TRUE(Saw("Select the File Type for SURVEY.CSV"));
  for (const char* item :
       {"Zel", "Gauss", "Lotus", "Stata", "eXport", "sYstat", "   Ok   ", " Cancel ", "  Help  "}) {
    EXPECT_TRUE(Saw(item)) << item;
  }
  EXPECT_TRUE(Saw("To Select:  Highlight and Press Space Bar OR Press Alt+UpperCase Letter"));
  // After Tab the Ok button has the focus and its hint is on row 25.
  EXPECT_NE(seen[1].find("Begin Loading this File"), std::string::npos) << seen[1];
}

TEST_F(ReadingWindowsTest, ChangedFileWarning) {
  // Enter without moving first means Ok, so loading is the default; Esc counts as Cancel.
  const std::pair<KeyCode, bool> cases[] = {
      {keys::kAltO, true}, {keys::kAltC, false}, {keys::kEsc, false}, {keys::kEnter, true}};
  for (const auto& [key, load] : cases) {
    ScriptedTerminal script;
    Console con(script);
    script.AddKey(key);
    EXPECT_EQ(ConfirmChangedFileWindow(con), load) << key;
  }
  // Run again on the shared console, because the consoles in the loop are not the ones Saw looks
  // at.
  Keys({keys::kAltC});
  ConfirmChangedFileWindow(console);
  EXPECT_TRUE(Saw(" The Data File for this Truth Table has "));
  EXPECT_TRUE(Saw(" Loading the file. "));
  EXPECT_TRUE(Saw("Warning"));
}

TEST_F(ReadingWindowsTest, ReadErrorWindows) {
  FunctionRecord record;
  record.file_name = "STRIKES.ZDM";
  record.directory = "/data/";
  record.file_type = kFileNative;
  // One key for each of the two windows that follow: Again closes the first, Cancel the second.
  Keys({keys::kAltA, keys::kAltC});
  ShowReadErrorWindow(console, kNoCaseEntered, record);
  EXPECT_TRUE(Saw(" 0 Cases Have been Read From the File. "));
  EXPECT_TRUE(Saw(" Again "));
  ShowReadErrorWindow(console, kFileNotFound, record);
  EXPECT_TRUE(Saw(" ZEL has detected an Error Loading STRIKES.ZDM "));
  EXPECT_TRUE(Saw(" Please be sure that this is a ZEL "));
  // No Select If: the window names the cause and still goes back with Again.
  DataSet data;
  data.truth_table = &record;
  data.cases_read = 4;
  // As many as were read, so missing values explain the whole loss.
  data.cases_dropped_missing = 4;
  Keys({keys::kAltA});
  ShowNoCaseEnteredWindow(console, data);
  EXPECT_TRUE(Saw(" 4 Cases were Dropped for Missing Values. "));
  // Out of memory, with CaseIDs: after how many cases, and that a file without them helps.
  record.case_ids = 1;
  // Printed in full, without separators between the thousands.
  data.cases_read = 1250000;
  Keys({keys::kAltC});
  ShowOutOfMemoryWindow(console, data);
  EXPECT_TRUE(Saw(" ZEL Ran Out of Memory Reading STRIKES.ZDM "));
  EXPECT_TRUE(Saw(" after 1250000 Cases. "));
  EXPECT_TRUE(Saw(" Use a Copy of the File without CaseIDs, "));
  // Only the last screen is searched, since the file-not-found window above did show this text.
  EXPECT_EQ(seen.back().find("Please be sure"), std::string::npos) << seen.back();
  // No key left over and none lacking: each window took exactly one.
  EXPECT_EQ(terminal.RemainingEvents(), 0U);
  EXPECT_FALSE(terminal.Exhausted());
}

TEST_F(ReadingWindowsTest, FrequenciesAndFileSummary) {
  DataSet data;
  FunctionRecord record;
  data.variables = {{"UNION"}, {"STRIKE"}};
  record.n = 1;
  record.columns = {1, 2};
  data.truth_table = &record;
  data.frequency[0] = {3, 4, 0, 1};
  data.frequency_cases_read = 8;
  data.cases_read = 8;
  data.tally = {3, 4, 0, 0, 0};
  data.cases_dropped = 1;
  // Ok closes the Frequencies window, and Log is left for the File Summary further down.
  Keys({keys::kAltO, keys::kAltL});
  ShowFrequencies(console, data);
  // The heading's tildes have been used up as marks, so the text is found without them.
  EXPECT_TRUE(Saw(" Variable        0      1      -   Miss "));
  EXPECT_TRUE(Saw(" UNION           3      4      0      1 "));
  EXPECT_TRUE(Saw(" Total Cases Read           8"));
  EXPECT_EQ(ShowFileSummary(console, data), FileSummaryChoice::kLog);
  EXPECT_TRUE(Saw("     Total Cases Read        8     "));
  EXPECT_TRUE(Saw("     Cases Dropped           1     "));
  EXPECT_TRUE(Saw(" Minimize    Again      Log  ")) << AllSeen();
  EXPECT_TRUE(
      Saw("Minimize=Minimize Truth Table   Again=Select Variables Again   Log=Save to Log"));
  // Esc gives the same answer as Again, so backing out leads to the choice of variables and never
  // minimizes or logs.
  const std::pair<KeyCode, FileSummaryChoice> cases[] = {
      {keys::kAltM, FileSummaryChoice::kMinimize},
      {keys::kAltA, FileSummaryChoice::kAgain},
      {keys::kEsc, FileSummaryChoice::kAgain}};
  for (const auto& [key, choice] : cases) {
    ScriptedTerminal script;
    Console con(script);
    script.AddKey(key);
    EXPECT_EQ(ShowFileSummary(con, data), choice) << key;
  }
}

TEST_F(ReadingWindowsTest, MissingFileWindow) {
  Keys({keys::kAltA});
  // True means that another file is to be chosen; Cancel and Esc below both give false.
  EXPECT_TRUE(MissingFileWindow(console, "SURVEY.ZDM"));
  for (const char* line :
       {" Cannot Find Your Selection!  ", " SURVEY.ZDM ", " Enter *.* at the Name field  ",
        " to obtain a listing of Files ", " for this Directory ", " Again ", " Cancel ",
        "Again=Select File Again   Cancel=Quit & Return to Log"}) {
    EXPECT_TRUE(Saw(line)) << line;
  }
  for (KeyCode key : {keys::kAltC, keys::kEsc}) {
    ScriptedTerminal script;
    Console con(script);
    script.AddKey(key);
    EXPECT_FALSE(MissingFileWindow(con, "SURVEY.ZDM")) << key;
  }
}

TEST_F(ReadingWindowsTest, PleaseWaitShowsAtOnceAndPutsTheScreenBack) {
  // A screen full of x in a set color makes the comparison count: if closing merely blanked the
  // area, the cells would differ.
  console.screen().Fill(1, 1, kScreenColumns, kScreenRows, 0x17, 'x');
  const SavedArea before = console.screen().SaveAll();
  {
    // One object is opened twice, first closed by hand and then by its destructor, and the screen
    // must come back both times.
    PleaseWaitWindow wait(console);
    wait.Open("Reading STRIKES.ZDM...");
    // Shown without waiting for a key: the read that follows takes none.
    EXPECT_NE(terminal.Dump().find(" Reading STRIKES.ZDM... "), std::string::npos);
    EXPECT_NE(terminal.Dump().find("Please Wait"), std::string::npos);
    wait.Close();
    EXPECT_EQ(console.screen().SaveAll().cells, before.cells);
    // Left open on purpose, so that only the end of the block can restore the screen.
    wait.Open("Computing...");
  }  // closed when it goes
  EXPECT_EQ(console.screen().SaveAll().cells, before.cells);
}

}  // namespace
}  // namespace zel
