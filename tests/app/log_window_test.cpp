// The log window on the scripted terminal: layout and colours, marks, moving between
// functions, delete, restart and exit with their questions, the error boxes, the menus and
// their hints, the clicks on row 1, save and print of the log.
#include "app/log_window.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "support/log_screen_test.h"
#include "support/scratch_dir.h"
#include "support/screen_picture.h"
#include "system/cp437.h"
#include "ui/help_topics.h"

namespace zel {
namespace {

using testing_support::AddHypothesis;
using testing_support::AddMinimized;
using testing_support::AddTruthTable;
using testing_support::AttributesShow;
using testing_support::LogScreenTest;
using testing_support::RowsShow;
using testing_support::ScratchDir;

// Searches row by row from 1 to kScreenRows, so a text that wraps from one row onto the next is
// not found. Leading and trailing blanks in the text count as part of the match.
bool Contains(const Screen& screen, const std::string& text) {
  for (int row = 1; row <= kScreenRows; ++row) {
    if (screen.ReadRow(row).find(text) != std::string::npos) return true;
  }
  return false;
}

// Binary mode keeps a carriage return in the line instead of letting a platform translate it. A
// line end at the very end of the file adds no extra empty entry, so "a\nb\n" gives two lines. A
// file that cannot be opened gives an empty vector, not an error.
std::vector<std::string> ReadLines(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// ---- Layout and colours.

TEST_F(LogScreenTest, TheEmptyLogInColours) {
  EXPECT_EQ(RunWindow(), keys::kAltX);  // Alt-X on the empty log: no question
  // Before(k) is the screen as it stood when scripted event k, counted from 0, was about to be
  // read. Before(0) therefore shows the window's first drawing, with no key handled yet.
  const Screen& s = terminal.Before(0);
  // Row 1: the bar, its hot letters bright red on grey.
  EXPECT_TRUE(RowsShow(s, 1, R"(
 ZEL│  File      Edit      Methods                     F1=Help  Alt-X=Quit │
)"));
  EXPECT_TRUE(AttributesShow(s, {{0x71, 'b'}, {0x74, 'H'}}, 1, R"(
bbbbbbbHbbbbbbbbbHbbbbbbbbbHbbbbbbbbbbbbbbbbbbbbbbbbbbbHHbbbbbbbHHHHHbbbbbbbbbbb
)"));
  // The frame spans columns 1 to 80, rows 2 to 24; the text area is in the normal colours.
  EXPECT_EQ(s.CharAt(1, 2), 218);
  EXPECT_EQ(s.CharAt(80, 24), 217);
  EXPECT_EQ(s.AttributeAt(40, 12), 0x17);
  EXPECT_EQ(s.CharAt(79, 3), cp437::kArrowUp);
  EXPECT_EQ(s.CharAt(79, 23), cp437::kArrowDown);
  EXPECT_EQ(s.AttributeAt(79, 10), 0x71);
  EXPECT_EQ(s.CharAt(2, 3), ' ');  // no marker without lines
  EXPECT_EQ(s.ReadRow(25), std::string(80, ' '));
  EXPECT_EQ(s.AttributeAt(1, 25), 0x71);
}

// The monochrome bar has other title positions than the colour one: File, Edit and Methods start
// at columns 11, 23 and 35 instead of 8, 18 and 28. The set is switched before the window runs, so
// that the first drawing already uses it.
TEST_F(LogScreenTest, TheMonochromeSet) {
  console.SetMonochrome(true);
  AddMinimized(log);
  RunWindow();
  const Screen& s = terminal.Before(0);
  EXPECT_EQ(s.ReadText(11, 1, 4), "File");
  EXPECT_EQ(s.ReadText(23, 1, 4), "Edit");
  EXPECT_EQ(s.ReadText(35, 1, 7), "Methods");
  EXPECT_EQ(s.AttributeAt(1, 1), 0x70);
  EXPECT_EQ(s.AttributeAt(11, 1), 0x0F);
  EXPECT_EQ(s.AttributeAt(1, 25), 0x70);
  EXPECT_EQ(s.CharAt(2, 3), 16);  // the marker on the current line
  EXPECT_EQ(s.AttributeAt(2, 3), 0x70);
  EXPECT_EQ(s.AttributeAt(4, 3), 0x0F);  // header: bright
  EXPECT_EQ(s.AttributeAt(79, 10), 0x70);
  EXPECT_EQ(s.AttributeAt(40, 12), 0x07);
}

TEST_F(LogScreenTest, LinesMarkerAndEmphasisInColours) {
  AddMinimized(log);
  RunWindow();
  const Screen& s = terminal.Before(0);
  // Each line on its row from column 4, the marker on the current one, the scroll bar in
  // column 79; descriptive lines bright, terms and blanks normal.
  EXPECT_TRUE(RowsShow(s, 2, R"(
┌──────────────────────────────────────────────────────────────────────────────┐
│► Minimized Truth Table #1                                                   ↑│
│  File: SMALL.ZDM                                                            ■│
│  Model: OUT = A + B                                                         ░│
│  Outputs Minimized: 1                                                       ░│
│  Method: Quine-McCluskey (Minimal)                                          ░│
│                                                                             ░│
│    A                                                                        ░│
│                                                                             ░│
)"));
  // The picture starts at row 2, so its empty first line is the top edge of the frame in the
  // normal attribute. Column 2 of the current line carries the bar attribute, 0x71, like the
  // scroll bar in column 79.
  EXPECT_TRUE(AttributesShow(s, {{0x71, 'b'}, {0x1F, 'B'}, {0x17, ' '}}, 2, R"(

 b BBBBBBBBBBBBBBBBBBBBBBBB                                                   b
   BBBBBBBBBBBBBBB                                                            b
   BBBBBBBBBBBBBBBBBB                                                         b
   BBBBBBBBBBBBBBBBBBBB                                                       b
   BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB                                          b
                                                                              b
                                                                              b
)"));
  // The text area starts at row 3, so eight lines fill rows 3 to 10 and row 11 is the first that
  // has to stay blank.
  ASSERT_EQ(log.display.Count(), 8);                       // the last, blank line on row 10
  EXPECT_EQ(s.ReadText(2, 11, 77), std::string(77, ' '));  // nothing below it
}

// ---- Marks.

struct MarkCase {
  // Becomes the suffix of the test's name, so it has to be unique within the suite and made of
  // letters and digits.
  const char* name;
  std::vector<KeyCode> keys;
  // Function i is at marks[i - 1], as functions count from 1 and the vector from 0.
  std::vector<int> marks;  // of functions 1..4 afterwards
  // Index of the function that holds the X mark, or 0 when there is none. It repeats what the
  // marks say, so a change of one has to keep the other in step.
  int x_marked;
};

class Marks : public LogScreenTest, public ::testing::WithParamInterface<MarkCase> {};

// The log: 1 truth table, 2 and 3 minimized, 4 a hypothesis; the cursor starts on 4.
TEST_P(Marks, ActOnTheFunctionUnderTheCursor) {
  AddTruthTable(log);
  AddMinimized(log);
  AddMinimized(log);
  AddHypothesis(log);
  // The log must be filled before the window runs, as the starting position on function 4 comes
  // from the functions already there. A minus then goes one function up, so {'-', 'X'} marks
  // function 3.
  terminal.AddKeys(GetParam().keys);
  RunWindow();
  for (int i = 1; i <= 4; ++i) EXPECT_EQ(MarkOf(i), GetParam().marks[i - 1]) << "function " << i;
  EXPECT_EQ(log.x_marked, GetParam().x_marked);
}

INSTANTIATE_TEST_SUITE_P(
    LogScreen, Marks,
    ::testing::Values(
        MarkCase{"IntersectionToggles", {'I', '-', 'i', '-', 'I', 'I'}, {0, 0, 6, 6}, 0},
        MarkCase{"NotOnATruthTable", {'-', '-', '-', 'I', 'X', 'Y'}, {0, 0, 0, 0}, 0},
        // Up from function 3's first line is minimized function 2's blank separator line.
        MarkCase{"NotOnASeparator", {'-', keys::kUp, 'I', 'X', 'Y'}, {0, 0, 0, 0}, 0},
        MarkCase{"XMovesFromAToB", {'-', 'X', '-', 'x'}, {0, 8, 0, 0}, 2},
        MarkCase{"XOnBAgainClearsIt", {'-', 'X', '-', 'X', 'X'}, {0, 0, 0, 0}, 0},
        MarkCase{"IReplacesTheXMark", {'X', 'I'}, {0, 0, 0, 6}, 0},
        MarkCase{"YToggles", {'Y', '-', 'y', '-', 'Y', 'Y'}, {0, 0, 9, 9}, 0},
        MarkCase{"CClearsEveryMark", {'I', '-', 'X', '-', 'Y', 'C'}, {0, 0, 0, 0}, 0},
        MarkCase{"FromTheEditMenu", {keys::kAltE, 'I'}, {0, 0, 0, 6}, 0}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(LogScreenTest, MarksAreDrawnInColumnThreeInTheBrightAttribute) {
  AddMinimized(log);
  AddMinimized(log);
  AddHypothesis(log);
  terminal.AddKeys({'I', '-', 'X', '-', 'Y', keys::kF2});
  RunWindow();
  const Screen& s = terminal.Before(5);
  // The whole log fits on the page: line k of the list is on row 3 + k.
  const auto row_of = [&](int i) {
    // header_line leads to an iterator into display.lines, so its distance from the start is the
    // zero-based line number. The first header has distance 0 and is on row 3; after a function of
    // eight lines the next header is on row 11.
    return 3 +
           static_cast<int>(std::distance(log.display.lines.begin(), *log.Record(i).header_line));
  };
  const int row1 = row_of(1);
  const int row2 = row_of(2);
  const int row3 = row_of(3);
  EXPECT_EQ(s.CharAt(3, row1), 'Y');
  EXPECT_EQ(s.CharAt(3, row2), 'X');
  EXPECT_EQ(s.CharAt(3, row3), 239);
  for (int row : {row1, row2, row3}) EXPECT_EQ(s.AttributeAt(3, row), 0x1F);
  // The mark belongs to the header line alone; the function's second line has a blank in column 3.
  EXPECT_EQ(s.CharAt(3, row1 + 1), ' ');
}

TEST_F(LogScreenTest, ClearingMarksRedrawsColumnThree) {
  AddMinimized(log);
  terminal.AddKeys({'I', keys::kF2, 'C', keys::kF2});
  RunWindow();
  EXPECT_EQ(terminal.Before(1).CharAt(3, 3), 239);
  EXPECT_EQ(terminal.Before(3).CharAt(3, 3), ' ');
}

// ---- Moving between functions.

TEST_F(LogScreenTest, MinusAndPlusMoveBetweenFirstLines) {
  // Three functions of eight lines make 24 lines, more than the 21 rows of the text area, so the
  // page has to scroll here and a header's row cannot be worked out from its line number.
  AddMinimized(log);
  AddMinimized(log);
  AddMinimized(log);
  terminal.AddKeys(
      {'-', keys::kF2, '-', keys::kF2, '-', keys::kF2, '+', keys::kF2, '+', '+', keys::kF2});
  RunWindow();
  // Finds the current line by its marker in column 2 and returns the first 24 characters of its
  // text, the length of "Minimized Truth Table #2". With no marker on the page it returns an empty
  // string, which fails the comparisons below.
  const auto marker_text = [&](std::size_t k) {
    const Screen& s = terminal.Before(k);
    for (int row = 3; row <= 23; ++row)
      if (s.CharAt(2, row) == 16) return s.ReadText(4, row, 24);
    return std::string();
  };
  EXPECT_EQ(marker_text(1), "Minimized Truth Table #2");
  EXPECT_EQ(marker_text(3), "Minimized Truth Table #1");
  EXPECT_EQ(marker_text(5), "Minimized Truth Table #1");  // nothing before the first
  EXPECT_EQ(marker_text(7), "Minimized Truth Table #2");
  EXPECT_EQ(marker_text(10), "Minimized Truth Table #3");  // nothing after the last
}

// From function 2's header the right click on the upper arrow goes to function 1 and the one on
// the lower arrow back to function 2. The left click then goes up a single line, to the separator
// that ends function 1, and the right click in the text leaves the cursor there.
TEST_F(LogScreenTest, RightClicksOnTheArrowsMoveByFunctionsLeftClicksByLines) {
  AddMinimized(log);
  AddMinimized(log);
  terminal.AddClick(79, 3, keys::kRightClick);
  terminal.AddKey(keys::kF2);
  terminal.AddClick(79, 23, keys::kRightClick);
  terminal.AddKey(keys::kF2);
  terminal.AddClick(79, 3);  // left: one line up
  terminal.AddKey(keys::kF2);
  terminal.AddClick(40, 12, keys::kRightClick);  // elsewhere: nothing
  RunWindow();
  EXPECT_EQ(log.display.current->text, "");  // function 1's separator
  EXPECT_EQ(CurrentIndex(), 1);
}

// A single right click, since the test above looks at the final position and would not notice a
// first click that did nothing.
TEST_F(LogScreenTest, RightClickPositionsFollowTheFunctions) {
  AddMinimized(log);
  AddMinimized(log);
  terminal.AddClick(79, 3, keys::kRightClick);
  RunWindow();
  EXPECT_EQ(CurrentText(), "Minimized Truth Table #1");
}

// ---- Delete, restart, exit.

TEST_F(LogScreenTest, DeletingAMiddleFunctionRenumbersAndTheLineBeforeBecomesCurrent) {
  AddMinimized(log);
  AddMinimized(log);
  AddMinimized(log);
  // Minus moves from function 3 to 2, the first Alt-D opens the question, F2 leaves it open for
  // the snapshot at event 2, and the second Alt-D presses its Delete button.
  terminal.AddKeys({'-', keys::kAltD, keys::kF2, keys::kAltD, keys::kF2});
  RunWindow();
  const Screen& question = terminal.Before(2);
  EXPECT_TRUE(Contains(question, "Warning"));
  EXPECT_TRUE(Contains(question, " Are you sure that you want to Delete this Function? "));
  EXPECT_TRUE(Contains(question, "Delete"));
  EXPECT_TRUE(Contains(question, "Cancel"));
  ASSERT_EQ(log.Count(), 2);
  // The number in the title stays with the function: #3 is now at index 2. Index and minimization
  // number must not be taken for each other after a delete.
  EXPECT_EQ(log.Record(2).minimization_number, 3);
  // The display lines carry a function index of their own, so a delete has to renumber the lines
  // that follow as well as the records.
  EXPECT_EQ((*log.Record(2).header_line)->function_index, 2);
  EXPECT_EQ(CurrentIndex(), 1);
  EXPECT_EQ(CurrentText(), "");  // function 1's separator line
  const Screen& after = terminal.Before(4);
  EXPECT_FALSE(Contains(after, "#2"));
  EXPECT_TRUE(Contains(after, "#3"));
  // current_number counts from 1 and must agree with the iterator current. Here the cursor is on
  // the eighth line, the last of function 1: distance 7, number 8.
  EXPECT_EQ(log.display.current_number,
            static_cast<int>(std::distance(log.display.lines.begin(), log.display.current)) + 1);
  // A command on the moved function acts on its new index.
  EXPECT_EQ(log.minimization_counter, 3);
}

// No line comes before the first function, so the cursor goes to the function that follows. The
// page's top stood on a line that is now erased and has to be set to the new first line, or it
// would point at nothing.
TEST_F(LogScreenTest, DeletingTheFirstFunctionMakesTheNextOneCurrentAndTop) {
  AddMinimized(log);
  AddMinimized(log);
  terminal.AddKeys({'-', keys::kAltD, keys::kAltD, keys::kF2});
  RunWindow();
  ASSERT_EQ(log.Count(), 1);
  EXPECT_EQ(CurrentText(), "Minimized Truth Table #2");
  EXPECT_EQ(log.display.top, log.display.lines.begin());
  EXPECT_EQ(log.display.current_number, 1);
  EXPECT_EQ(terminal.Before(3).ReadText(4, 3, 24), "Minimized Truth Table #2");
  EXPECT_EQ(terminal.Before(3).CharAt(2, 3), 16);
}

// X goes on function 3, minus moves to 2, and 2 is deleted. The marked function moves down to
// index 2, so x_marked must follow it from 3 to 2 while the record keeps its mark.
TEST_F(LogScreenTest, DeletingTheXMarkedFunctionForgetsTheMark) {
  AddMinimized(log);
  AddMinimized(log);
  AddMinimized(log);
  terminal.AddKeys({'X', '-', keys::kAltD, keys::kAltD});
  RunWindow();
  EXPECT_EQ(log.x_marked, 2);  // the X-marked function moved from 3 to 2
  EXPECT_EQ(MarkOf(2), kMarkX);
}

// Both ways out of the question are tried, the Cancel button by Alt-C and Esc. While the box is
// open Alt-C means Cancel and does not start the complement command.
TEST_F(LogScreenTest, CancelKeepsTheFunction) {
  AddMinimized(log);
  AddMinimized(log);
  terminal.AddKeys({keys::kAltD, keys::kAltC, keys::kAltD, keys::kEsc});
  RunWindow();
  EXPECT_EQ(log.Count(), 2);
}

// RunWindow returns the key that ended the window, which lets the caller tell a log emptied by
// Alt-D from an exit or a restart.
TEST_F(LogScreenTest, DeletingTheOnlyFunctionEndsTheLogWithoutASecondQuestion) {
  AddMinimized(log);
  terminal.AddKeys({keys::kAltD, keys::kAltD});
  EXPECT_EQ(RunWindow(), keys::kAltD);
  // The two closing Alt-X keys are still held back: nothing asked again.
  EXPECT_EQ(terminal.RemainingEvents(), 0u);
  // The closing keys that RunWindow adds form one group. It is still held, which shows that the
  // window ended by itself and not through them.
  EXPECT_EQ(terminal.HeldGroups(), 1u);
}

// The first question is cancelled with Alt-C and the log lives on; the second is confirmed with
// Alt-R, the key of the Restart button. The window then ends with Alt-K, and the closing keys stay
// unused.
TEST_F(LogScreenTest, RestartAsksFirst) {
  AddMinimized(log);
  terminal.AddKeys({keys::kAltK, keys::kF2, keys::kAltC, keys::kAltK, keys::kAltR});
  EXPECT_EQ(RunWindow(), keys::kAltK);
  const Screen& question = terminal.Before(1);
  EXPECT_TRUE(Contains(question, " Are you sure that you want to Restart ZEL? "));
  EXPECT_TRUE(Contains(question, " (All of your Results will be DELETED!) "));
  EXPECT_TRUE(Contains(question, "Restart"));
  EXPECT_EQ(terminal.HeldGroups(), 1u);
}

// Both keys are ignored without functions, so the window goes on until the closing Alt-X, which
// the empty log accepts without a question.
TEST_F(LogScreenTest, RestartAndDeleteDoNothingOnTheEmptyLog) {
  terminal.AddKeys({keys::kAltK, keys::kAltD, keys::kF2});
  EXPECT_EQ(RunWindow(), keys::kAltX);
  EXPECT_FALSE(Contains(terminal.Before(2), "Warning"));
}

// Alt-C cancels the first question, and Before(3) shows the box gone. The closing pair of Alt-X
// then does the real exit: the first opens the question again and the second presses its eXit
// button, so no key is left over.
TEST_F(LogScreenTest, ExitAsksWhenTheLogHoldsFunctions) {
  AddTruthTable(log);
  terminal.AddKeys({keys::kAltX, keys::kF2, keys::kAltC, keys::kF2});
  EXPECT_EQ(RunWindow(), keys::kAltX);
  EXPECT_TRUE(Contains(terminal.Before(1), " Are you sure that you want to Exit ZEL? "));
  EXPECT_TRUE(Contains(terminal.Before(1), "eXit"));
  EXPECT_FALSE(Contains(terminal.Before(3), "Warning"));
  EXPECT_EQ(terminal.HeldGroups(), 0u);  // the closing Alt-X was asked and confirmed
  EXPECT_EQ(terminal.RemainingEvents(), 0u);
}

// ---- Error boxes.

struct ErrorCase {
  const char* name;
  // Number handed to CommandErrorLines, which gives the lines the box has to show; the test does
  // not repeat the wording.
  int box;
  std::function<void(Log&)> setup;
  // The last key has to be the one that opens the box, as the snapshots are counted from the end
  // of this list.
  std::vector<KeyCode> keys;
};

class ErrorBoxes : public LogScreenTest, public ::testing::WithParamInterface<ErrorCase> {};

TEST_P(ErrorBoxes, ShowTheirLinesAndChangeNothing) {
  GetParam().setup(log);
  const int count = log.Count();
  terminal.AddKeys(GetParam().keys);
  // F2 leaves the box open for a snapshot, Enter closes it, and the second F2 gives one more event
  // on the main screen.
  terminal.AddKeys({keys::kF2, keys::kEnter, keys::kF2});
  RunWindow();
  // With n keys in the case, F2 is event n and Enter event n + 1, so Before(n + 1) still shows the
  // box. Before(n + 3) comes after Enter and the second F2. For {'I', Alt-I} these are 3 and 5.
  const Screen& box = terminal.Before(GetParam().keys.size() + 1);
  EXPECT_TRUE(Contains(box, "Error")) << terminal.Dump();
  for (const std::string& line : CommandErrorLines(GetParam().box)) {
    EXPECT_TRUE(Contains(box, line)) << line;
  }
  EXPECT_TRUE(Contains(box, "Ok"));
  EXPECT_FALSE(Contains(terminal.Before(GetParam().keys.size() + 3), "Error"));
  EXPECT_EQ(log.Count(), count);
  // A refused command must stop before its runner: a box followed by the command's screen would
  // still show the right lines but count a call here.
  for (const char* runner :
       {"Complement", "Assumptions", "EditHypothesis", "Intersection", "Graph"}) {
    EXPECT_EQ(runners.Calls(runner), 0) << runner;
  }
}

INSTANTIATE_TEST_SUITE_P(
    LogScreen, ErrorBoxes,
    ::testing::Values(
        ErrorCase{"ComplementOfATruthTable", 1, [](Log& l) { AddTruthTable(l); }, {keys::kAltC}},
        ErrorCase{"AssumptionsOfAHypothesis", 2, [](Log& l) { AddHypothesis(l); }, {keys::kAltA}},
        ErrorCase{
            "AssumptionsWithoutDontCares", 3, [](Log& l) { AddMinimized(l, 0); }, {keys::kAltA}},
        ErrorCase{"HypothesisOnATruthTable", 4, [](Log& l) { AddTruthTable(l); }, {keys::kAltH}},
        ErrorCase{"IntersectionOnATruthTable", 5, [](Log& l) { AddTruthTable(l); }, {keys::kAltI}},
        ErrorCase{"IntersectionOfOneMarkedFunction",
                  5,
                  [](Log& l) { AddMinimized(l); },
                  {'I', keys::kAltI}},
        ErrorCase{"GraphWithoutYMarks", 5, [](Log& l) { AddMinimized(l); }, {'X', keys::kAltG}},
        ErrorCase{
            "IntersectionOnAnUnmarkedFunction", 6, [](Log& l) { AddMinimized(l); }, {keys::kAltI}},
        ErrorCase{
            "GraphOnAFunctionWithoutX", 6, [](Log& l) { AddMinimized(l); }, {'I', keys::kAltG}}),
    [](const auto& test) { return std::string(test.param.name); });

// The log is filled to exactly kMaxFunctions and then Alt-O is pressed. The refusal has to come
// before the file dialog, so OpenDataFile is not called and neither the count nor the serial
// counter moves.
TEST_F(LogScreenTest, AFullLogRefusesTheNextFunctionWithABox) {
  for (int k = 0; k < kMaxFunctions; ++k) AddTruthTable(log);
  terminal.AddKeys({keys::kAltO, keys::kF2, keys::kEnter});
  RunWindow();
  for (std::string_view line : kLogFullMessage) {
    EXPECT_TRUE(Contains(terminal.Before(1), std::string(line))) << line;
  }
  EXPECT_EQ(runners.Calls("OpenDataFile"), 0);
  EXPECT_EQ(log.Count(), kMaxFunctions);
  EXPECT_EQ(log.serial_counter, kMaxFunctions);
}

// ---- Menus and row 1.

TEST_F(LogScreenTest, EveryMenuItemShowsItsHintOnRow25) {
  // One list for each menu, in the order in which the Right key goes through them, with the hints
  // in the order of the items.
  const std::vector<std::vector<std::string>> hints = {
      {"Open a Data File and Begin Building a Truth Table",
       "Enter the File Extensions Used by Different Types of Data Files",
       "Create a New Data File using ZEL's Data Editor", "Save Log to an Output File", "Print Log",
       "Browse Any ASCII Text File", "Describe the Data File for the Current Function",
       "Exit the ZEL Program"},
      {"View Summary of Configurations and Data Cases Implied by Current Function",
       "Edit the Truth Table associated with the Current Function",
       "Edit the Raw Data Matrix associated with the Current Function",
       "Create or Edit a Hypothesis for the Current Minimized Truth Table Function",
       "Create or Edit a Note for the Current Function", "Delete the Current Function from the Log",
       "Mark/Clear the Current Function for Use when Computing the Next Intersection"},
      {"Minimize Don't Cares used by the Current Minimized Truth Table Function",
       "Compute the Complement of a Minimized Truth Table Function or Hypothesis",
       "Minimize the Intersection of Marked Functions (To Mark: Highlight, Press I)",
       "Select Configurations and then Minimize the Current Truth Table",
       "Build a Truth Table by Selecting Variables from the Current Data File"}};
  // Each item gets one key, so Before(k) shows item k. In the File menu seven Downs pass its eight
  // items and Right then opens the next menu on its first item. With 8, 7 and 5 items the Esc is
  // event 20.
  std::vector<std::string> expected;
  for (std::size_t m = 0; m < hints.size(); ++m) {
    for (std::size_t k = 0; k < hints[m].size(); ++k) {
      expected.push_back(hints[m][k]);
      terminal.AddKey(k + 1 < hints[m].size() ? keys::kDown : keys::kRight);
    }
  }
  terminal.AddKey(keys::kEsc);
  // The argument makes the window start with the File menu open, so the first hint is there before
  // any scripted key.
  RunWindow(keys::kAltF);
  for (std::size_t k = 0; k < expected.size(); ++k) {
    const std::string row = terminal.Before(k).ReadRow(25);
    // Strings count from 0 and columns from 1, so position 2 is column 3, where the hints start.
    EXPECT_EQ(row.substr(2, expected[k].size()), expected[k]) << "item " << k;
    // The rest of the row must be blank: a short hint that follows a longer one may not leave its
    // tail behind.
    EXPECT_EQ(row.find_first_not_of(' ', 2 + expected[k].size()), std::string::npos);
  }
  // Esc closes the menu: row 25 is clear again.
  EXPECT_EQ(terminal.Before(expected.size() + 1).ReadRow(25), std::string(80, ' '));
}

TEST_F(LogScreenTest, MenuItemsHaveTheirTextsAndSeparators) {
  terminal.AddKeys({keys::kF2, keys::kEsc});
  RunWindow(keys::kAltF);
  const Screen& s = terminal.Before(0);
  for (const char* item :
       {" Open data file ", " set file tYpes ", " New data file  ", " Save output    ",
        " Print output   ", " Browse file    ", " Which File?    ", " eXit ZEL       "}) {
    EXPECT_TRUE(Contains(s, item)) << item;
  }
  // Separators under New data file, Browse file and Which File?.
  int separators = 0;
  // Column 9 crosses the items of the File menu. Other horizontal lines in that column may be
  // counted too, such as the frame on row 2, hence a lower bound and not an exact number.
  for (int row = 2; row <= 20; ++row) separators += s.CharAt(9, row) == cp437::kSingleHorizontal;
  EXPECT_GE(separators, 3);
}

TEST_F(LogScreenTest, AChosenItemBecomesItsCommandKey) {
  terminal.AddKeys({'y', keys::kF2});
  RunWindow(keys::kAltF);
  EXPECT_EQ(runners.Calls("EditFileTypes"), 1);
  // Row 1 shows the field keys while the dialog runs, then its own text again.
  EXPECT_EQ(runners.file_types_row1.substr(6, 38), "Tab=Next Field   Shift-Tab=Prior Field");
  EXPECT_EQ(runners.file_types_row1.substr(1, 3), "ZEL");
  EXPECT_EQ(terminal.Before(1).ReadText(56, 1, 19), "F1=Help  Alt-X=Quit");
  EXPECT_EQ(terminal.Before(1).ReadText(8, 1, 4), "File");
}

TEST_F(LogScreenTest, SlashOpensTheFileMenu) {
  terminal.AddKeys({'/', keys::kF2, keys::kEsc});
  RunWindow();
  EXPECT_EQ(terminal.Before(1).ReadText(3, 25, 20), "Open a Data File and");
}

// The last column of each title is clicked to fix its right edge; column 12, one past File, must
// open nothing. The clicks on titles are events 0, 2 and 4, so the hint that names the opened menu
// is on the screen before events 1, 3 and 5.
TEST_F(LogScreenTest, ClicksOnRowOneOpenMenusHelpAndExit) {
  terminal.AddClick(11, 1);  // last column of File
  terminal.AddKey(keys::kEsc);
  terminal.AddClick(21, 1);
  terminal.AddKey(keys::kEsc);
  terminal.AddClick(34, 1);  // last column of Methods
  terminal.AddKey(keys::kEsc);
  terminal.AddClick(12, 1);  // between the titles: nothing
  terminal.AddKey(keys::kF2);
  terminal.AddClick(62, 1);  // F1=Help
  terminal.AddClick(74, 1);  // Alt-X=Quit on the empty log
  EXPECT_EQ(RunWindow(), keys::kAltX);
  EXPECT_EQ(terminal.Before(1).ReadText(3, 25, 20), "Open a Data File and");
  EXPECT_EQ(terminal.Before(3).ReadText(3, 25, 20), "View Summary of Conf");
  EXPECT_EQ(terminal.Before(5).ReadText(3, 25, 20), "Minimize Don't Cares");
  EXPECT_EQ(terminal.Before(7).ReadRow(25), std::string(80, ' '));
  EXPECT_EQ(runners.help_topics, std::vector<std::uint32_t>{kHelpLog});
  // The click on Alt-X=Quit ended the window, so the closing keys were not needed.
  EXPECT_EQ(terminal.HeldGroups(), 1u);
}

// In this set Edit covers columns 23 to 26 and Methods 35 to 41. Column 18, where Edit starts in
// colour, lies between File and Edit here, so the click areas have to follow the set in use.
TEST_F(LogScreenTest, MonochromeClicksFollowTheMonochromeTitlePositions) {
  console.SetMonochrome(true);
  terminal.AddClick(18, 1);  // Edit's colour position: blanks here
  terminal.AddKey(keys::kF2);
  terminal.AddClick(26, 1);  // last column of Edit
  terminal.AddKey(keys::kEsc);
  terminal.AddClick(41, 1);  // last column of Methods
  terminal.AddKey(keys::kEsc);
  RunWindow();
  EXPECT_EQ(terminal.Before(1).ReadRow(25), std::string(80, ' '));
  EXPECT_EQ(terminal.Before(3).ReadText(3, 25, 20), "View Summary of Conf");
  EXPECT_EQ(terminal.Before(5).ReadText(3, 25, 20), "Minimize Don't Cares");
}

TEST_F(LogScreenTest, F1ShowsTheFirstHelpTopic) {
  terminal.AddKey(keys::kF1);
  RunWindow();
  EXPECT_EQ(runners.help_topics, std::vector<std::uint32_t>{kHelpLog});
}

TEST_F(LogScreenTest, TheMainScreenIsWholeAgainAfterACommandsWindows) {
  AddMinimized(log);
  // A working screen that draws over everything and leaves it so.
  runners.fill["EditNote"] = [&](FunctionRecord&) {
    console.screen().Fill(1, 1, kScreenColumns, kScreenRows, 0x4E, 'Z');
  };
  terminal.AddKeys({keys::kF2, keys::kAltL, keys::kF2});
  // Caps Lock gives the row 1 indicators something to show, so the test can tell indicators drawn
  // again from blanks.
  terminal.SetShiftState(kShiftStateCapsLock);
  RunWindow();
  const Screen& before = terminal.Before(0);
  const Screen& after = terminal.Before(2);
  EXPECT_EQ(after.CharAt(78, 1), 'C');  // the lock indicators are drawn again
  EXPECT_EQ(after.CharAt(79, 1), ' ');
  EXPECT_EQ(after.AttributeAt(78, 1), 0x71);
  // Compared up to column 77, as the lock indicators to the right of it are checked separately
  // above.
  EXPECT_EQ(after.ReadText(1, 1, 77), before.ReadText(1, 1, 77));
  for (int row = 2; row <= kScreenRows; ++row) {
    EXPECT_EQ(after.ReadRow(row), before.ReadRow(row)) << "row " << row;
    EXPECT_EQ(after.AttributeAt(1, row), before.AttributeAt(1, row)) << "row " << row;
  }
}

// ---- Label.

TEST_F(LogScreenTest, LabelShowsTheMoveTextAndTheFieldKeysThenClearsThem) {
  AddMinimized(log);
  AddMinimized(log);
  terminal.AddKeys({keys::kDown, keys::kDown, keys::kAltL, keys::kF2});
  RunWindow();
  EXPECT_EQ(runners.Calls("EditNote"), 1);
  // Built in parts so that the two arrow characters stand as single bytes of the screen's
  // character set.
  std::string move = "To Move Window: (1) Press F5  (2) Position with ";
  move += '\x18';
  move += '\x19';
  move += "  (3) Press Enter";
  // Taken while the EditNote runner was at work; by the next event of the main screen row 25 must
  // be blank again, which Before(3) checks.
  EXPECT_EQ(runners.note_row25.substr(2, move.size()), move);
  EXPECT_NE(runners.note_row1.find("Tab=Next Field"), std::string::npos);
  EXPECT_EQ(CurrentText(), "Minimized Truth Table #2");  // back on the first line
  EXPECT_EQ(terminal.Before(3).ReadRow(25), std::string(80, ' '));
  EXPECT_EQ(terminal.Before(3).ReadText(56, 1, 19), "F1=Help  Alt-X=Quit");
}

TEST_F(LogScreenTest, LabelWorksOnEveryFunctionTruthTablesToo) {
  AddTruthTable(log);
  terminal.AddKeys({keys::kAltL, keys::kDown, keys::kDown, keys::kDown, keys::kAltL});
  RunWindow();
  EXPECT_EQ(runners.Calls("EditNote"), 2);  // also from the separator line
  EXPECT_EQ(CurrentText(), "Truth Table");
}

// The window starts with the File menu open, so Esc has to close it before Alt-L can reach the
// log.
TEST_F(LogScreenTest, LabelDoesNothingOnAnEmptyLog) {
  terminal.AddKeys({keys::kEsc, keys::kAltL});
  RunWindow(keys::kAltF);
  EXPECT_EQ(runners.Calls("EditNote"), 0);
}

// ---- Save and print.

TEST_F(LogScreenTest, SaveWritesTheLogAndKeepsTheNameUsed) {
  ScratchDir dir;
  state.default_output_name = dir.File("LOG.OUT");
  AddMinimized(log);
  // A leading carriage return marks a line as part of a note. It is put in before the last line,
  // so that the function still ends with its blank separator.
  DisplayLine note;
  note.text = std::string("\r") + "A note on the function" + std::string(60, '.');
  log.display.lines.insert(std::prev(log.display.lines.end()), note);
  terminal.AddKeys({keys::kAltS, keys::kAltO});
  RunWindow();
  const std::vector<std::string> lines = ReadLines(dir.File("LOG.OUT"));
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(lines[0].substr(0, 7), "ZEL 3.0");  // the header line
  EXPECT_EQ(lines[1], "");                      // the listing starts with a line end
  // Two lines come before the log, the header and an empty one, then one line for each display
  // line. With the eight lines of the function and the note that makes 2 + 9 = 11.
  ASSERT_EQ(lines.size(), 2 + log.display.lines.size());
  auto it = log.display.lines.begin();
  for (std::size_t k = 2; k < lines.size(); ++k, ++it) {
    if (!it->text.empty() && it->text[0] == '\r') {
      EXPECT_EQ(lines[k], "#" + it->text.substr(1));
    } else {
      EXPECT_EQ(lines[k], it->text);
    }
  }
  EXPECT_EQ(state.default_output_name, dir.File("LOG.OUT"));
}

// The data file a truth table of the log was read from (either file of the pair, by any name
// of it) is never written into without the question, even with Append preselected.
TEST_F(LogScreenTest, SavingIntoADataFileOfTheLogAsksFirst) {
  ScratchDir dir;
  std::ofstream(dir.File("SMALL.ZDM")) << "10\n01\n";
  std::ofstream(dir.File("SMALL.ZVN")) << "A\nB\n";
  const int i = AddMinimized(log);
  log.Record(i).directory = dir.Dir();
  for (const char* name : {"SMALL.ZDM", "SMALL.ZVN", "./SMALL.ZDM"}) {
    SCOPED_TRACE(name);
    // The third name is a switch rather than a path: its leading dot selects a detour through
    // sub/.. to the same file. The comparison with the data file thus has to work on the file
    // meant and not on the spelling of its path.
    const std::string path = name[0] == '.' ? dir.Dir() + "sub/../SMALL.ZDM" : dir.File(name);
    // The directory must exist, because a path through sub/.. cannot be opened when sub is
    // missing.
    std::filesystem::create_directories(dir.File("sub"));
    state.default_output_name = path;
    terminal.AddKeys({keys::kAltS, keys::kAltO, keys::kAltC});
    RunWindow();
    EXPECT_EQ(ReadLines(dir.File("SMALL.ZDM")), (std::vector<std::string>{"10", "01"}));
    EXPECT_EQ(ReadLines(dir.File("SMALL.ZVN")), (std::vector<std::string>{"A", "B"}));
  }
  // Another file that exists: Append, as proposed, without a question.
  state.default_output_name = dir.File("LOG.OUT");
  std::ofstream(dir.File("LOG.OUT")) << "old\n";
  terminal.AddKeys({keys::kAltS, keys::kAltO});
  RunWindow();
  EXPECT_GT(ReadLines(dir.File("LOG.OUT")).size(), 2u);
  // The old line is still first, so the log was added behind it and the file was not replaced.
  EXPECT_EQ(ReadLines(dir.File("LOG.OUT")).front(), "old");
}

TEST_F(LogScreenTest, SavingAndPrintingShowTheirProgressAtColumnFourOfRow25) {
  ScratchDir dir;
  state.default_output_name = dir.File("LOG.OUT");
  configure = [&](LogWindow& window) {
    window.SetPrinterCommand({"sh", "-c", "cat > '" + dir.File("PRINTED.TXT") + "'"});
  };
  AddMinimized(log);
  terminal.AddKeys({keys::kAltS, keys::kAltO, keys::kAltP, keys::kAltO});
  RunWindow();
  // The progress texts are gone again by the next key, so the key snapshots cannot show them;
  // status_rows holds what row 25 contained in between. Position 3 of the string is column 4.
  const auto shown = [&](const std::string& text) {
    for (const std::string& row : terminal.status_rows) {
      if (row.substr(3, text.size()) == text) return true;
    }
    return false;
  };
  EXPECT_TRUE(shown(" Saving...   "));
  EXPECT_TRUE(shown(" Printing... "));
  EXPECT_EQ(terminal.Row(25), std::string(80, ' '));  // cleared afterwards
}

TEST_F(LogScreenTest, TheNameTypedInTheSaveDialogBecomesTheDefault) {
  ScratchDir dir;
  state.default_output_name = dir.File("LOG.OUT");
  AddMinimized(log);
  terminal.AddKey(keys::kAltS);
  // Far more Backspaces than the proposed path has characters, so the field is empty whatever the
  // length of the scratch directory's name; the surplus ones do nothing.
  for (int k = 0; k < 200; ++k) terminal.AddKey(keys::kBackspace);
  terminal.AddText(dir.File("OTHER.OUT"));
  terminal.AddKeys({keys::kEnter, keys::kAltO});
  RunWindow();
  EXPECT_EQ(state.default_output_name, dir.File("OTHER.OUT"));
  EXPECT_FALSE(ReadLines(dir.File("OTHER.OUT")).empty());
}

TEST_F(LogScreenTest, SaveAndPrintDoNothingOnAnEmptyLog) {
  terminal.AddKeys({keys::kAltS, keys::kF2, keys::kAltP, keys::kF2});
  RunWindow();
  EXPECT_FALSE(Contains(terminal.Before(1), "Save Output"));
  EXPECT_FALSE(Contains(terminal.Before(3), "Print"));
}

TEST_F(LogScreenTest, PrintSendsTheLogToThePrinter) {
  ScratchDir dir;
  const std::string printed = dir.File("PRINTED.TXT");
  configure = [&](LogWindow& window) {
    // A shell command that copies its input to a file takes the printer's place, so the output can
    // be read back.
    window.SetPrinterCommand({"sh", "-c", "cat > '" + printed + "'"});
  };
  AddMinimized(log);
  terminal.AddKeys({keys::kAltP, keys::kAltO});
  RunWindow();
  // The file is read as soon as the window has ended, so the print command must have finished by
  // then.
  const std::vector<std::string> lines = ReadLines(printed);
  ASSERT_EQ(lines.size(), 2 + log.display.lines.size());
  EXPECT_EQ(lines[2], "Minimized Truth Table #1");
}

// The output name is the proposal for the file to browse, so a log just saved can be looked at
// with little typing. Esc leaves the dialog without opening the file.
TEST_F(LogScreenTest, BrowseAsksForAFileStartingWithTheOutputName) {
  state.default_output_name = "SOME.OUT";
  terminal.AddKeys({keys::kAltB, keys::kF2, keys::kEsc});
  RunWindow();
  EXPECT_TRUE(Contains(terminal.Before(1), "SOME.OUT")) << terminal.Dump();
}

// Calls WriteLogListing without a window. The result starts with an empty line and has no program
// header, so the header seen in a saved log is written by the caller and not by the listing.
TEST(LogListing, NoteLinesAreWrittenWholeWithAHashForTheMarker) {
  ScratchDir dir;
  DisplayLines lines;
  lines.push_back(DisplayLine{"Truth Table", 1, 1, FunctionKind::kTruthTable, 0});
  // A full first note line: the marker, a blank and 70 characters; the 70th is kept.
  std::string note = "\r " + std::string(69, 'n') + "Z";
  lines.push_back(DisplayLine{note, 0, 0, FunctionKind::kTruthTable, 0});
  lines.push_back(DisplayLine{"", 0, 0, FunctionKind::kTruthTable, 0});
  OutputDestination out({"true"});
  ASSERT_EQ(out.Open(OutputMode::kReplace, dir.File("L.OUT")), kOk);
  EXPECT_EQ(WriteLogListing(lines, out), kOk);
  // Must come before the file is read, as text may still be buffered until then.
  EXPECT_EQ(out.Close(), kOk);
  EXPECT_EQ(ReadLines(dir.File("L.OUT")),
            (std::vector<std::string>{"", "Truth Table", "# " + std::string(69, 'n') + "Z", ""}));
}

}  // namespace
}  // namespace zel
