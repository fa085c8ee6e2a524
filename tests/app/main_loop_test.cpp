// The main loop as a new user meets it: the File menu open at start, Esc, exit, restart and
// deleting the last function; and the program's own screens behind F1, Alt-B, Alt-Y and
// Alt-W.
#include "app/main_loop.h"

#include <gtest/gtest.h>

#include "app/screen_command_runners.h"
#include "support/log_screen_test.h"
#include "support/scratch_dir.h"
#include "system/memory.h"

namespace zel {
namespace {

using testing_support::LogScreenTest;
using testing_support::SetSmallModel;
using testing_support::SnapshotTerminal;
using testing_support::StandInRunners;

// Searches one row at a time, so text that runs over from one row to the next is not found. Rows
// count from 1 to kScreenRows, both included.
bool Contains(const Screen& screen, const std::string& text) {
  for (int row = 1; row <= kScreenRows; ++row) {
    if (screen.ReadRow(row).find(text) != std::string::npos) return true;
  }
  return false;
}

// Empty means blanks in columns 2 to 78 of rows 3 to 23. Columns 1, 79 and 80 and the rows above
// and below are not looked at, so a title or prompt there does not count.
bool LogIsEmpty(const Screen& screen) {
  for (int row = 3; row <= 23; ++row) {
    if (screen.ReadText(2, row, 77) != std::string(77, ' ')) return false;
  }
  return true;
}

class MainLoopTest : public ::testing::Test {
 protected:
  MainLoopTest() {
    runners.console = &console;
    // Open: a file is chosen and its truth table kept in the log.
    runners.results["BuildTruthTable"] = kKeepTruthTable;
    runners.fill["BuildTruthTable"] = [](FunctionRecord& record) { SetSmallModel(record); };
  }

  // Order matters: members are built from top to bottom, and console takes terminal, so terminal
  // has to come first. The runners hold a pointer to console and are destroyed before it.
  SnapshotTerminal terminal;
  Console console{terminal};
  StartupState state;
  StandInRunners runners;
};

TEST_F(MainLoopTest, TheFileMenuIsOpenAtStartEscClosesItAndAltXExitsAtOnce) {
  terminal.AddKeys({keys::kEsc, keys::kAltX});
  RunMainLoop(console, state, runners);
  // Before(k) is the screen as it stood when key k, counted from 0, was about to be read.
  // Before(0) is thus the start, and Before(1) shows what Esc did.
  const Screen& start = terminal.Before(0);
  EXPECT_EQ(start.ReadText(3, 25, 49), "Open a Data File and Begin Building a Truth Table");
  EXPECT_TRUE(Contains(start, " Open data file "));
  EXPECT_TRUE(Contains(start, " eXit ZEL "));
  const Screen& after_esc = terminal.Before(1);
  EXPECT_FALSE(Contains(after_esc, " Open data file "));
  EXPECT_TRUE(LogIsEmpty(after_esc));
  EXPECT_EQ(after_esc.ReadRow(25), std::string(80, ' '));
  // The two checks work as a pair: no key is left over, and the loop did not ask for more than it
  // was given. A question before the exit would have needed another key.
  EXPECT_EQ(terminal.RemainingEvents(), 0u);
  EXPECT_FALSE(terminal.Exhausted());
}

TEST_F(MainLoopTest, ExitFromTheMenuOnTheEmptyLog) {
  // A single key has to be enough: x picks the item from the menu that is open at start, and with
  // nothing in the log no question follows.
  terminal.AddKey('x');
  RunMainLoop(console, state, runners);
  EXPECT_FALSE(terminal.Exhausted());
}

TEST_F(MainLoopTest, RestartGivesANewEmptyLogWithTheFileMenuOpen) {
  // Enter takes the item the open menu starts on, which opens a file. Alt-K and Alt-R then bring
  // the restart, and Alt-O opens a file without the menu.
  terminal.AddKeys({keys::kEnter, keys::kF2, keys::kAltK, keys::kAltR, keys::kEsc, keys::kAltO,
                    keys::kF2, keys::kAltX, keys::kAltX});
  RunMainLoop(console, state, runners);
  EXPECT_EQ(terminal.Before(1).ReadText(4, 3, 11), "Truth Table");
  // After the restart: the menu again, then an empty log.
  EXPECT_TRUE(Contains(terminal.Before(4), " Open data file "));
  EXPECT_TRUE(LogIsEmpty(terminal.Before(5)));
  // One call comes from Enter in the first menu and one from Alt-O after the restart.
  EXPECT_EQ(runners.Calls("OpenDataFile"), 2);
  EXPECT_EQ(terminal.Before(7).ReadText(4, 3, 11), "Truth Table");
  // The log holds a function again, so the first Alt-X only raises this question and the second
  // one ends the program. On an empty log one Alt-X is enough.
  EXPECT_TRUE(Contains(terminal.Before(8), " Are you sure that you want to Exit ZEL? "));
  EXPECT_FALSE(terminal.Exhausted());
}

TEST_F(MainLoopTest, DeletingTheLastFunctionStartsAnEmptyLog) {
  // Enter puts one function in the log and the two Alt-D remove it. Esc closes the menu that comes
  // back, and the single Alt-X at the end suffices because the log is empty again.
  terminal.AddKeys({keys::kEnter, keys::kAltD, keys::kAltD, keys::kEsc, keys::kF2, keys::kAltX});
  RunMainLoop(console, state, runners);
  EXPECT_TRUE(Contains(terminal.Before(3), " Open data file "));
  EXPECT_TRUE(LogIsEmpty(terminal.Before(4)));
  EXPECT_EQ(terminal.RemainingEvents(), 0u);
  EXPECT_FALSE(terminal.Exhausted());
}

// ---- The program's own screens.

class RealScreens : public LogScreenTest {
 protected:
  // The real runners take the console and state of the base class, which are already built when
  // this initializer runs. The help path is set here, before a test opens a window.
  RealScreens() : real(console, state) {
    state.help_file_path = std::string(ZEL_BINARY_DIR) + "/ZEL.HLP";
  }
  KeyCode RunReal() {
    // These keys go behind the ones a test has queued, so a test adds its keys first and calls
    // RunReal last. There are two because leaving a log that holds functions asks for
    // confirmation.
    terminal.AddKeysOnceShown("", {keys::kAltX, keys::kAltX});
    LogWindow window(console, state, log, data, real);
    PaintMainScreen(console.screen(), window.Colours());
    window.Run();
    return window.EndingKey();
  }
  ScreenCommandRunners real;
};

TEST_F(RealScreens, F1ShowsTheFirstHelpTopic) {
  // The F2 after a key gives the test a screen to look at: Before(1) is what F1 left when F2 was
  // read, and Before(3) is what Esc left.
  terminal.AddKeys({keys::kF1, keys::kF2, keys::kEsc, keys::kF2});
  RunReal();
  EXPECT_TRUE(Contains(terminal.Before(1), "ZEL Help"));
  EXPECT_TRUE(Contains(terminal.Before(1), "THE LOG"));
  EXPECT_FALSE(Contains(terminal.Before(3), "ZEL Help"));
}

TEST_F(RealScreens, F1InAnOpenMenuShowsTheHelpOfTheLog) {
  terminal.AddKeys({keys::kAltF, keys::kF1, keys::kF2, keys::kEsc, keys::kF2});
  RunReal();
  // Shows that the menu really was open when F1 arrived; without this the check below that it has
  // closed would prove nothing.
  EXPECT_TRUE(Contains(terminal.Before(1), " Open data file "));
  EXPECT_TRUE(Contains(terminal.Before(2), "ZEL Help"));
  EXPECT_TRUE(Contains(terminal.Before(2), "THE LOG"));
  EXPECT_FALSE(Contains(terminal.Before(2), " Open data file "));  // the menu has closed
  EXPECT_FALSE(Contains(terminal.Before(4), "ZEL Help"));
}

TEST_F(RealScreens, AltBBrowsesAFile) {
  // The name is offered when Alt-B asks for a file, so the test need not type a path: Alt-O
  // accepts it, and key 3 sees the contents.
  state.default_output_name = std::string(ZEL_FIXTURES_DIR) + "/truthtable/DEMOCRAT.ZVN";
  terminal.AddKeys({keys::kAltB, keys::kF2, keys::kAltO, keys::kF2, keys::kEsc, keys::kF2});
  RunReal();
  EXPECT_TRUE(Contains(terminal.Before(1), "DEMOCRAT.ZVN"));
  EXPECT_TRUE(Contains(terminal.Before(3), "Literate"));
  EXPECT_FALSE(Contains(terminal.Before(5), "Literate"));
}

TEST_F(RealScreens, AltYEditsTheFileTypes) {
  // Down moves to the second field and End to the end of its text, so what is typed next is added
  // to the extensions there and does not replace them.
  terminal.AddKeys({keys::kAltY, keys::kF2, keys::kDown, keys::kEnd});
  terminal.AddText(" .GSS");
  terminal.AddKeys({keys::kAltS, keys::kF2});
  RunReal();
  EXPECT_TRUE(Contains(terminal.Before(1), "Enter File Extensions, Including the ."));
  EXPECT_NE(terminal.Before(1).ReadRow(1).find("Tab=Next Field   Shift-Tab=Prior Field"),
            std::string::npos);
  EXPECT_EQ(state.settings.Extensions(2), ".DHT .GSS");
  // The typed text is five keys, numbers 4 to 8, which makes Alt-S key 9 and the F2 after it key
  // 10. Changing the text moves this index.
  EXPECT_EQ(terminal.Before(10).ReadText(56, 1, 19), "F1=Help  Alt-X=Quit");
}

TEST_F(RealScreens, WhichFileDescribesTheFunctionsDataFile) {
  const int i = log.AddFunction();
  FunctionRecord& record = log.Record(i);
  record.file_name = "DEMOCRAT.ZDM";
  record.directory = std::string(ZEL_FIXTURES_DIR) + "/truthtable/";
  record.file_type = kFileNative;
  record.case_ids = 1;
  record.n = 2;
  record.variable_names = {"DEVELOP", "URBAN", "SURVIVED"};
  // Columns are numbered from 1 in the file. The two conditions are columns 1 and 2 and the
  // outcome, in the slot after them, is column 6, so a model may skip columns.
  record.columns[0] = 1;
  record.columns[1] = 2;
  record.columns[2] = 6;
  // One low bit for each condition: two conditions give binary 11, or 3. The five-condition table
  // below has 31 for the same reason.
  record.configuration_mask = 3;
  record.data_set_serial = log.TakeSerial();
  RenderFunction(log, std::nullopt, i);
  terminal.AddKeys({keys::kAltW, keys::kF2, keys::kEnter, keys::kF2});
  RunReal();
  const Screen& box = terminal.Before(1);
  EXPECT_TRUE(Contains(box, "Current Data File"));
  EXPECT_TRUE(Contains(box, " Name:      DEMOCRAT.ZDM ")) << terminal.Dump();
  EXPECT_TRUE(Contains(box, " Type:      ZEL "));
  // Counts the variables of the file, not the three of the model, which shows that the file itself
  // was read.
  EXPECT_TRUE(Contains(box, " Variables: 6 "));
  EXPECT_TRUE(Contains(box, " Cases:     18 "));
  EXPECT_TRUE(Contains(box, " CaseIds:   Yes "));
  EXPECT_FALSE(Contains(terminal.Before(3), "Current Data File"));
}

// A truth table in the log from a fixture file of five conditions and the outcome, in file
// order.
void AddFiveConditionTable(Log& log, const std::string& file,
                           const std::array<std::string, kMaxModelVariables>& names,
                           bool case_ids) {
  const int i = log.AddFunction();
  FunctionRecord& record = log.Record(i);
  record.file_name = file;
  record.directory = std::string(ZEL_FIXTURES_DIR) + "/truthtable/";
  record.file_type = kFileNative;
  record.case_ids = case_ids ? 1 : 0;
  record.n = 5;
  record.variable_names = names;
  // Six columns: the five conditions in slots 0 to 4, then the outcome in slot 5, numbered 1 to 6.
  // The names must be given in the same order, outcome last.
  for (int k = 0; k < 6; ++k)
    record.columns[static_cast<std::size_t>(k)] = static_cast<std::uint16_t>(k + 1);
  record.configuration_mask = 31;
  record.data_set_serial = log.TakeSerial();
  RenderFunction(log, std::nullopt, i);
}

// A truth table of the log minimized through the real screens: its data read again, the
// configurations chosen, the chart finished at once.
TEST_F(RealScreens, MinimizeATruthTableOfTheLog) {
  AddFiveConditionTable(log, "DEMOCRAT.ZDM",
                        {"DEVELOP", "URBAN", "LITERATE", "INDUSTRY", "STABLE", "SURVIVED"}, true);
  terminal.AddKeys({keys::kAltZ, '1', keys::kAltO});
  // F9 is held back until the chart is on the screen; sent earlier, it could reach the screen
  // before it.
  terminal.AddKeysOnceShown("Step 0 of", {keys::kF9, keys::kF2});
  RunReal();
  // An ASSERT, because the lines below read record 2. Functions are numbered from 1, and the
  // minimized one is added after its truth table, which stays.
  ASSERT_EQ(log.Count(), 2);
  EXPECT_EQ(log.Record(2).kind, FunctionKind::kMinimized);
  EXPECT_EQ(log.Record(2).minimization_number, 1);
  // The two primes that cover the configurations with output 1.
  std::vector<std::string> terms;
  for (const Term& term : log.Record(2).terms) terms.push_back(term.text);
  // A dash marks a condition that has dropped out: 1-111 stands for 10111 and 11111, and 101-1 for
  // 10101 and 10111. The comparison fixes the order of the terms too.
  EXPECT_EQ(terms, (std::vector<std::string>{"1-111", "101-1"}));
  EXPECT_TRUE(Contains(terminal.Before(4), "Minimized Truth Table #1"));
  EXPECT_EQ(terminal.Before(4).ReadText(2, 1, 3), "ZEL");
  // The data read again for the minimization must not stay loaded once the log is back.
  EXPECT_EQ(data.truth_table, nullptr);
}

// Looks through every screen the run recorded, for tests where the number of the key is not worth
// counting. It says nothing about when the text was shown.
bool SawAnywhere(const SnapshotTerminal& terminal, const std::string& text) {
  for (std::size_t k = 0; k < terminal.Shots(); ++k) {
    if (Contains(terminal.Before(k), text)) return true;
  }
  return false;
}

// A function of a file with CaseIDs minimized through the real screens, then viewed: its
// data read again, the figures of its terms against the cases of the file.
TEST_F(RealScreens, ViewFunctionShowsTheFiguresOfAMinimizedFunction) {
  AddFiveConditionTable(log, "DEMOCRAT.ZDM",
                        {"DEVELOP", "URBAN", "LITERATE", "INDUSTRY", "STABLE", "SURVIVED"}, true);
  terminal.AddKeys({keys::kAltZ, '1', keys::kAltO});
  terminal.AddKeysOnceShown("Step 0 of", {keys::kF9, keys::kF2});
  // Each group of keys waits for the title of the screen it is meant for, so the run goes from
  // chart to log to summary without counting events.
  terminal.AddKeysOnceShown("Minimized Truth Table #1", {keys::kAltU});
  terminal.AddKeysOnceShown(" MINIMIZED FUNCTION SUMMARY ", {keys::kF2, keys::kAltI, keys::kF2,
                                                             keys::kEsc, keys::kAltX, keys::kF2});
  RunReal();
  ASSERT_EQ(log.Count(), 2);
  EXPECT_TRUE(SawAnywhere(terminal, "Model: SURVIVED = DEVELOP + URBAN + LITERATE + INDUSTRY"));
  // 1-111 covers Belgium, Czechoslovakia, the Netherlands, the United Kingdom (11111), France
  // and Sweden (10111): 2 configurations and 6 cases with output 1, of 4 and 8.
  EXPECT_TRUE(SawAnywhere(terminal, " 1-111 \xFB           0   0     0   0     2  50     6  75"));
  EXPECT_TRUE(SawAnywhere(terminal, "<CaseIds for 1-111"));
  EXPECT_TRUE(SawAnywhere(terminal, " France      =1  Sweden      =1 "));
}

// STRIKES minimized with the remainders as don't cares, then its map from the Methods menu:
// Tab to the first term.
TEST_F(RealScreens, TheMapOfAMinimizedFunctionShowsItsTermsAndCases) {
  AddFiveConditionTable(log, "STRIKES.ZDM",
                        {"UNION", "WAGECUT", "LAYOFFS", "LEFTGOV", "BOOM", "STRIKE"}, false);
  terminal.AddKeys({keys::kAltZ, '1', keys::kTab, 'L', keys::kAltO});
  terminal.AddKeysOnceShown("Step 0 of", {keys::kF9, keys::kF2});
  // The map through the Methods menu's last item.
  terminal.AddKeysOnceShown("Minimized Truth Table #1", {keys::kAltM, keys::kEnd, keys::kEnter});
  terminal.AddKeysOnceShown(" Map of Minimized Truth Table #1", {keys::kTab, keys::kF2});
  terminal.AddKeysOnceShown(" Term 1 of 2:", {keys::kEsc, keys::kAltX, keys::kF2});
  RunReal();
  ASSERT_EQ(log.Count(), 2);
  // The prompt of the highlighted item, seen between End and Enter, confirms that End landed on
  // the map.
  EXPECT_TRUE(SawAnywhere(terminal, "Show the Configurations of the Current Function as a Map"));
  EXPECT_TRUE(SawAnywhere(terminal, " Term 1 of 2: UNION WAGECUT  ("));
}

// The data file is gone: Alt-U says so as Which File does and opens nothing.
TEST_F(RealScreens, ViewFunctionOnAMissingFileSaysSoAndOpensNothing) {
  const int i = log.AddFunction();
  FunctionRecord& record = log.Record(i);
  record.file_name = "GONE.ZDM";
  record.directory = std::string(ZEL_FIXTURES_DIR) + "/truthtable/";
  record.file_type = kFileNative;
  record.n = 2;
  record.kind = FunctionKind::kMinimized;
  record.variable_names = {"DEVELOP", "URBAN", "SURVIVED"};
  record.configuration_mask = 3;
  record.data_set_serial = log.TakeSerial();
  // NewTerm is given the record, so the names, the count and the mask are filled in before this
  // call.
  record.terms.push_back(NewTerm(1, 0, record));
  RenderFunction(log, std::nullopt, i);
  terminal.AddKeys({keys::kAltU, keys::kF2, keys::kEnter, keys::kF2});
  RunReal();
  EXPECT_TRUE(Contains(terminal.Before(1), "File Error"));
  EXPECT_TRUE(Contains(terminal.Before(1), "    Cannot Find File.    "));
  EXPECT_FALSE(SawAnywhere(terminal, "MINIMIZED FUNCTION SUMMARY"));
}

// Too little memory to read the function's data again: the file error box says so.
TEST_F(RealScreens, WhichFileWithoutMemoryForTheDataSaysSo) {
  const int i = log.AddFunction();
  FunctionRecord& record = log.Record(i);
  record.file_name = "DEMOCRAT.ZDM";
  record.directory = std::string(ZEL_FIXTURES_DIR) + "/truthtable/";
  record.file_type = kFileNative;
  record.n = 2;
  record.variable_names = {"DEVELOP", "URBAN", "SURVIVED"};
  record.columns[0] = 1;
  record.columns[1] = 2;
  record.columns[2] = 6;
  record.configuration_mask = 3;
  record.data_set_serial = log.TakeSerial();
  RenderFunction(log, std::nullopt, i);
  terminal.AddKeys({keys::kAltW, keys::kF2, keys::kEnter, keys::kF2});
  {
    // The inner braces limit the budget to the run: it ends before the screens are checked and
    // cannot reach a later test.
    ScopedMemoryBudget budget(0);
    RunReal();
  }
  const Screen& box = terminal.Before(1);
  std::string shown;
  for (int row = 1; row <= kScreenRows; ++row) shown += box.ReadRow(row) + "\n";
  EXPECT_TRUE(Contains(box, "File Error")) << shown;
  EXPECT_TRUE(Contains(box, " Insufficient Memory to Load File. "));
  // The box must give only the error, with no half-filled description of the file.
  EXPECT_FALSE(Contains(box, "Unknown"));
  EXPECT_FALSE(Contains(terminal.Before(3), "File Error"));
}

// A missing file in the output error box, a missing directory in the read error window.
TEST_F(RealScreens, WhichFileOnAMissingFileShowsTheFileErrorBox) {
  // The first directory exists and lacks only the file; the second does not exist at all. Each
  // pass adds one function, so the log ends up with two.
  for (const std::string& directory :
       {std::string(ZEL_FIXTURES_DIR) + "/truthtable/", std::string(ZEL_BINARY_DIR) + "/none/"}) {
    const int i = log.AddFunction();
    FunctionRecord& record = log.Record(i);
    SetSmallModel(record, "GONE.ZDM");
    record.directory = directory;
    record.data_set_serial = log.TakeSerial();
    RenderFunction(log, std::nullopt, i);
  }
  // Minus goes back to the first function and plus forward to the second. The boxes are up at keys
  // 2 and 6, and Enter closes each one before the next key is meant for the log.
  terminal.AddKeys({'-', keys::kAltW, keys::kF2, keys::kEnter, '+', keys::kAltW, keys::kF2,
                    keys::kEnter, keys::kF2});
  RunReal();
  EXPECT_TRUE(Contains(terminal.Before(2), "File Error"));
  EXPECT_TRUE(Contains(terminal.Before(2), "Cannot Find File."));
  EXPECT_TRUE(Contains(terminal.Before(6), "File Error"));
  EXPECT_TRUE(Contains(terminal.Before(6), "GONE.ZDM"));
  EXPECT_FALSE(Contains(terminal.Before(8), "File Error"));
  EXPECT_EQ(data.truth_table, nullptr);  // nothing half-loaded stays
}

}  // namespace
}  // namespace zel
