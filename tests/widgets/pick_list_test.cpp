// Screen tests of the pick list (and the list control it is made of): single and multiple
// marking, Enter, scrolling with the scroll bar, letters, clicks, Ok and Cancel.
#include "widgets/pick_list.h"

#include <gtest/gtest.h>

#include "widget_test_fixture.h"

namespace zel {
namespace {

// Builds pick lists of padded variable names, runs them against a scripted terminal and checks how
// the dialog ended, which entries are marked and what stood on the screen. Entry numbers count
// from 1. Padding each name to eight characters lines the types up under the heading's second word
// and lets a search for "V1 " pass over V10 to V19. Keys and clicks are queued before Run takes
// them, and the screen is read afterwards.
std::vector<std::string> Variables(int count) {
  std::vector<std::string> entries;
  for (int i = 1; i <= count; ++i) {
    std::string name = "V" + std::to_string(i);
    name.resize(8, ' ');
    entries.push_back(name + "   (Boolean)");
  }
  return entries;
}

PickList VariableList(ListMarking marking, int count = 5) {
  PickList pick("Independent Variables", Variables(count), marking);
  pick.SetHeading("Variable   Type");
  pick.SetListHint("Use the SPACE BAR to Mark/Clear Variable Name(s)");
  pick.SetButtonHints("Select Marked Variable Names",
                      "Cancel WITHOUT Selecting Marked Variable Names");
  return pick;
}

class PickListTest : public WidgetTest {};

TEST_F(PickListTest, MarkingAndEnding) {
  struct Case {
    const char* name;
    ListMarking marking;
    std::vector<KeyCode> keys;
    DialogChoice result;
    std::vector<int> marked;
  };
  // Space marks without moving the highlight, so Space, Down, Down, Space gives 1 and 3. Enter in
  // the list takes the marks, or the highlighted entry when there are none. Enter after Tab
  // presses Ok, which takes the marks alone and so may give nothing. A typed letter moves on to
  // the next entry beginning with it, in either case: two v's go from V1 to V3.
  const Case cases[] = {
      {"multiple marks",
       ListMarking::kMultiple,
       {keys::kSpace, keys::kDown, keys::kDown, keys::kSpace, keys::kAltO},
       DialogChoice::kAccepted,
       {1, 3}},
      {"Space clears again",
       ListMarking::kMultiple,
       {keys::kSpace, keys::kSpace, keys::kDown, keys::kSpace, keys::kAltO},
       DialogChoice::kAccepted,
       {2}},
      {"single marking keeps one",
       ListMarking::kSingle,
       {keys::kSpace, keys::kDown, keys::kSpace, keys::kAltO},
       DialogChoice::kAccepted,
       {2}},
      {"Enter takes the marks",
       ListMarking::kMultiple,
       {keys::kSpace, keys::kEnd, keys::kSpace, keys::kEnter},
       DialogChoice::kAccepted,
       {1, 5}},
      {"Enter without marks takes the highlighted entry",
       ListMarking::kSingle,
       {keys::kDown, keys::kDown, keys::kEnter},
       DialogChoice::kAccepted,
       {3}},
      {"Ok without marks",
       ListMarking::kMultiple,
       {keys::kTab, keys::kEnter},
       DialogChoice::kAccepted,
       {}},
      {"Cancel", ListMarking::kMultiple, {keys::kSpace, keys::kAltC}, DialogChoice::kDismissed, {}},
      {"Esc", ListMarking::kMultiple, {keys::kSpace, keys::kEsc}, DialogChoice::kDismissed, {}},
      {"a letter jumps",
       ListMarking::kSingle,
       {'v', 'v', keys::kEnter},
       DialogChoice::kAccepted,
       {3}},
  };
  for (const Case& c : cases) {
    ScriptedTerminal script;
    Console run(script);
    script.AddKeys(c.keys);
    PickList pick = VariableList(c.marking);
    EXPECT_EQ(pick.Run(run), c.result) << c.name;
    EXPECT_EQ(pick.Marked(), c.marked) << c.name;
    // A run also ends when the keys give out, so this shows that the case's own keys closed the
    // list.
    EXPECT_FALSE(script.Exhausted()) << c.name;
  }
}

TEST_F(PickListTest, DrawsHeadingEntriesMarksAndHints) {
  PickList pick = VariableList(ListMarking::kMultiple);
  terminal.AddKeys({keys::kDown, keys::kSpace});
  pick.Run(console);
  const int heading_row = FindRow("Variable   Type");
  ASSERT_GT(heading_row, 0) << terminal.Dump();
  EXPECT_NE(Row(heading_row - 1).find(" Independent Variables "), std::string::npos);
  const int row = FindRow("V2         (Boolean)");
  // V1 stands two rows below the heading, which puts V2 three below it.
  EXPECT_EQ(row, heading_row + 3);
  const int column = FindColumn("V2         (Boolean)");
  // The mark has its own column just left of the text. The same cell one row up belongs to V1 and
  // must stay blank.
  EXPECT_EQ(CharAt(column - 1, row), cp437::kCheckMark);
  EXPECT_EQ(AttrAt(column, row), DialogColours(false).list_bar);
  EXPECT_EQ(CharAt(column - 1, row - 1), ' ');
  EXPECT_EQ(Text(3, 25, 48), "Use the SPACE BAR to Mark/Clear Variable Name(s)");
  EXPECT_EQ(FindColumn("Variable   Type"), column);
  EXPECT_GT(FindRow("   Ok       Cancel "), row);
}

TEST_F(PickListTest, LongListsScrollAndShowAScrollBar) {
  PickList pick = VariableList(ListMarking::kSingle, 40);
  pick.SetVisibleRows(10);
  // Each PgDn moves the highlight by the ten visible rows: V1, V11, V21.
  terminal.AddKeys({keys::kPgDn, keys::kPgDn});
  pick.Run(console);
  EXPECT_GT(FindRow("V21 "), 0) << terminal.Dump();
  EXPECT_EQ(FindRow("V1 "), 0);
  const int column = FindColumn("V21 ");
  const int row = FindRow("V21 ");
  EXPECT_EQ(AttrAt(column, row), DialogColours(false).list_bar);
  // The scroll bar on the right edge of the list frame.
  int arrows = 0;
  // Counting over the whole 80 by 25 screen makes a stray second bar fail the test too.
  for (int c = 1; c <= 80; ++c)
    for (int r = 1; r <= 25; ++r)
      if (CharAt(c, r) == cp437::kArrowUp || CharAt(c, r) == cp437::kArrowDown) ++arrows;
  EXPECT_EQ(arrows, 2);
}

TEST_F(PickListTest, ClicksMoveAndScrollBarJumps) {
  PickList pick = VariableList(ListMarking::kSingle, 40);
  pick.SetVisibleRows(10);
  pick.Run(console);  // learn the geometry
  const int first_row = FindRow("V1 ");
  const int column = FindColumn("V1 ");
  // The up arrow shares the row of the first visible entry. With ten rows the down arrow is at
  // first_row + 9.
  int bar_column = 0;
  for (int c = 1; c <= 80; ++c)
    if (CharAt(c, first_row) == cp437::kArrowUp) bar_column = c;
  ASSERT_GT(bar_column, 0) << terminal.Dump();
  terminal.AddClick(bar_column, first_row + 8);  // the cell above the down arrow: the last
  terminal.AddKey(keys::kEnter);
  EXPECT_EQ(pick.Run(console), DialogChoice::kAccepted);
  EXPECT_EQ(pick.Marked(), std::vector<int>{40});
  // A new list starts unscrolled at V1, so the positions learnt above still fit: first_row + 2 is
  // V3 and first_row + 3 is V4.
  PickList again = VariableList(ListMarking::kSingle, 40);
  again.SetVisibleRows(10);
  terminal.AddClick(column, first_row + 2);
  terminal.AddDoubleClick(column, first_row + 3);  // takes the entry, like Enter
  EXPECT_EQ(again.Run(console), DialogChoice::kAccepted);
  EXPECT_EQ(again.Marked(), std::vector<int>{4});
}

TEST_F(PickListTest, PresetMarksAndCancelKeepsThem) {
  PickList pick = VariableList(ListMarking::kMultiple);
  pick.SetMarked(2, true);
  // Space marks entry 1 beside the preset 2, and Esc must undo that. The second run accepts at
  // once to show which marks were kept.
  terminal.AddKeys({keys::kSpace, keys::kEsc});
  EXPECT_EQ(pick.Run(console), DialogChoice::kDismissed);
  terminal.AddKeys({keys::kAltO});
  EXPECT_EQ(pick.Run(console), DialogChoice::kAccepted);
  EXPECT_EQ(pick.Marked(), std::vector<int>{2});
}

TEST_F(PickListTest, EmptyListStillCloses) {
  PickList pick("Select If", {}, ListMarking::kSingle);
  // With no entries there is nothing to mark or highlight, so Enter accepts with an empty result.
  terminal.AddKeys({keys::kSpace, keys::kDown, keys::kEnter});
  EXPECT_EQ(pick.Run(console), DialogChoice::kAccepted);
  EXPECT_TRUE(pick.Marked().empty());
}

}  // namespace
}  // namespace zel
