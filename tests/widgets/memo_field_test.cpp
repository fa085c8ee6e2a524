// Screen tests of the memo field: typing, wrapping, splitting and joining lines, the line
// and column limits, scrolling, and the arrow keys staying inside the field.
#include "widgets/memo_field.h"

#include <gtest/gtest.h>

#include "widget_test_fixture.h"
#include "widgets/dialog_button.h"
#include "widgets/dialog_form.h"

namespace zel {
namespace {

using Lines = std::vector<std::string>;

// Edit runs one script on a new form and reports the text as its result and the cursor through
// line and column.
class MemoFieldTest : public WidgetTest {
 protected:
  // A NOTE-like window: the memo at form rows 1..5, columns 2..21 (20 wide), then Save.
  Lines Edit(Lines start, const std::vector<KeyCode>& script, int max_lines = 6,
             int max_columns = 10, bool insert = true) {
    DialogForm form(10, 5, 40, 14, "NOTE");
    // With the form at column 10, row 5, this puts the first text cell at screen column 12, row 6.
    // The reference is used only while the form lives, so text and cursor are copied out before
    // returning.
    MemoField& memo = form.Add<MemoField>(2, 1, 21, 5, max_lines, max_columns);
    form.Add<DialogButton>(2, 7, "  ~S~ave  ", keys::kAltS, 1);
    memo.SetLines(std::move(start));
    form.SetInsertMode(insert);
    terminal.AddKeys(script);
    // Alt-S presses Save from inside the memo and ends the run, so scripts need no closing key of
    // their own.
    terminal.AddKey(keys::kAltS);
    form.Run(console);
    line = memo.CursorLine();
    column = memo.CursorColumn();
    return memo.Lines();
  }
  // The cursor after the latest Edit, counted from 1; the next call overwrites both values.
  int line = 0;
  int column = 0;
};

// The braces choose the iterator-range constructor, so each character becomes one key press.
std::vector<KeyCode> Chars(const std::string& text) { return {text.begin(), text.end()}; }

TEST_F(MemoFieldTest, Editing) {
  struct Case {
    const char* name;
    Lines start;
    std::vector<KeyCode> keys;
    Lines result;
    int line, column;
    // Last and with a default, so that a row may leave it out; only the case about full lines sets
    // it.
    int max_lines = 6;
  };
  // Lines hold 10 characters here. Joining "abcdef" and "ghijk" would need 11, so Del does
  // nothing. In "one two three" the first r would be the 11th character, so "thr" moves down and
  // the space before it is dropped. Down from column 7 to "x" stops at column 2, and Up stays at 2
  // instead of returning to 7.
  const Case cases[] = {
      {"typing", {}, Chars("abc"), {"abc"}, 1, 4},
      {"Enter splits", {"abcd"}, {keys::kRight, keys::kRight, keys::kEnter}, {"ab", "cd"}, 2, 1},
      {"Backspace at a line start joins",
       {"ab", "cd"},
       {keys::kDown, keys::kBackspace},
       {"abcd"},
       1,
       3},
      {"Del at a line end joins", {"ab", "cd"}, {keys::kEnd, keys::kDel}, {"abcd"}, 1, 3},
      {"no join past the width",
       {"abcdef", "ghijk"},
       {keys::kEnd, keys::kDel},
       {"abcdef", "ghijk"},
       1,
       7},
      {"Right at the end goes to the next line",
       {"ab", "cd"},
       {keys::kEnd, keys::kRight, 'X'},
       {"ab", "Xcd"},
       2,
       2},
      {"Left at the start goes to the end before",
       {"ab", "cd"},
       {keys::kDown, keys::kLeft, 'X'},
       {"abX", "cd"},
       1,
       4},
      {"Up and Down keep the column within the line",
       {"abcdef", "x"},
       {keys::kEnd, keys::kDown, keys::kUp},
       {"abcdef", "x"},
       1,
       2},
      {"Ctrl-PgDn to the end",
       {"ab", "cd", "ef"},
       {keys::kCtrlPgDn, '!'},
       {"ab", "cd", "ef!"},
       3,
       4},
      {"Ctrl-Y deletes the line", {"ab", "cd"}, {keys::CtrlKey('y')}, {"cd"}, 1, 1},
      {"wrap moves the last word", {}, Chars("one two three"), {"one two", "three"}, 2, 6},
      {"a word too long is cut", {}, Chars("abcdefghijkl"), {"abcdefghij", "kl"}, 2, 3},
      {"Enter refused when the lines are full",
       {"1", "2"},
       {keys::kEnter, 'x'},
       {"x1", "2"},
       1,
       2,
       2},
  };
  for (const Case& c : cases) {
    // Edit has to come first: it sets the line and column compared below.
    EXPECT_EQ(Edit(c.start, c.keys, c.max_lines), c.result) << c.name;
    EXPECT_EQ(line, c.line) << c.name;
    EXPECT_EQ(column, c.column) << c.name;
  }
}

TEST_F(MemoFieldTest, OverwriteMode) {
  EXPECT_EQ(Edit({"abcd"}, {'X', 'Y'}, 6, 10, false), Lines{"XYcd"});
  // At the end of the line there is no character to replace, so X is added.
  EXPECT_EQ(Edit({"ab"}, {keys::kEnd, 'X'}, 6, 10, false), Lines{"abX"});
}

TEST_F(MemoFieldTest, SetLinesKeepsTheLimits) {
  Lines start;
  for (int i = 0; i < 70; ++i) start.push_back(std::string(80, 'a'));
  // The script is empty, so the limits must come from SetLines itself: 70 lines of 80 characters
  // are more than both allow.
  const Lines result = Edit(start, {}, 64, 70);
  // ASSERT, because result[0] may not be read if the list is empty.
  ASSERT_EQ(result.size(), 64u);
  EXPECT_EQ(result[0].size(), 70u);
}

TEST_F(MemoFieldTest, ScrollsWithTheCursorAndShowsIt) {
  Lines start;
  for (int i = 1; i <= 12; ++i) start.push_back("line " + std::to_string(i));
  Edit(start, {keys::kCtrlPgDn}, 64, 70);
  // The field: screen columns 12..31, rows 6..10; the last five lines in view.
  EXPECT_EQ(Text(12, 6, 7), "line 8 ");
  EXPECT_EQ(Text(12, 10, 7), "line 12");
  EXPECT_EQ(terminal.CursorColumn(), 19);
  EXPECT_EQ(terminal.CursorRow(), 10);
  // Column 30 lies right of the text, so the focus colour must fill the whole field.
  EXPECT_EQ(AttrAt(30, 8), DialogColours(false).field_focus);
  // The text has 33 characters and End puts the cursor at column 34. A view of 20 then starts at
  // column 15: 16 x's, END and one blank cell for the cursor.
  Edit({std::string(30, 'x') + "END"}, {keys::kEnd}, 64, 70);
  EXPECT_EQ(Text(12, 6, 20), std::string(16, 'x') + "END ");
  EXPECT_EQ(terminal.CursorColumn(), 31);
}

TEST_F(MemoFieldTest, ArrowsStayInsideTabLeaves) {
  DialogForm form(10, 5, 40, 14, "NOTE");
  MemoField& memo = form.Add<MemoField>(2, 1, 21, 5, 64, 70);
  form.Add<DialogButton>(2, 7, "  ~S~ave  ", keys::kAltS, 1);
  form.Add<DialogButton>(14, 7, " ~C~ancel ", keys::kAltC, 2);
  memo.SetLines({"a"});
  // If an arrow left the field, Enter would press a button; instead it splits the line after "a".
  terminal.AddKeys({keys::kDown, keys::kUp, keys::kLeft, keys::kRight, keys::kEnter});
  terminal.AddKeys({keys::kTab, keys::kTab, keys::kEnter});
  EXPECT_EQ(form.Run(console), 2);
  // The extra parentheses keep the preprocessor from splitting the macro's arguments at the comma
  // in the braces.
  EXPECT_EQ(memo.Lines(), (Lines{"a", ""}));
}

TEST_F(MemoFieldTest, ClickPlacesTheCursor) {
  DialogForm form(10, 5, 40, 14, "NOTE");
  MemoField& memo = form.Add<MemoField>(2, 1, 21, 5, 64, 70);
  memo.SetLines({"abc", "defg"});
  terminal.AddClick(14, 7);  // line 2, column 3
  // The star goes in before the f, at the place clicked, so insert mode is on without being set.
  terminal.AddText("*");
  form.Run(console);
  EXPECT_EQ(memo.Lines(), (Lines{"abc", "de*fg"}));
}

}  // namespace
}  // namespace zel
