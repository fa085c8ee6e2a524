// The list window on the scripted terminal: navigation keys, the mouse, the scroll bar and
// the editing operations with the memory reserve.
#include "ui/list_window.h"

#include <gtest/gtest.h>

#include <list>
#include <string>
#include <vector>

#include "log/log.h"
#include "log/render_function.h"
#include "model/term_masks.h"
#include "support/function_records.h"
#include "support/screen_picture.h"
#include "terminal/console.h"
#include "terminal/scripted_terminal.h"

namespace zel {
namespace {

using testing_support::RowsShow;

using TextLines = std::list<std::string>;

// Text rows 3 to 7 (five rows) from column 4, the marker in column 2, the scroll bar in
// column 79 with its arrows on rows 3 and 12.
class TextListWindow : public ListWindow<std::string> {
 public:
  // The list has five rows, 3 to 7, but the scroll bar runs down to row 12, so bar arithmetic and
  // page arithmetic cannot be mistaken for each other. The mouse area starts at column 2 to take
  // in the marker, and leaves out column 79, where the bar handles its own clicks. A click on a
  // line reaches HandleKey as 'k'.
  TextListWindow(Console& console, int count) : ListWindow<std::string>(console) {
    for (int k = 1; k <= count; ++k) lines.push_back("line " + std::to_string(k));
    ListGeometry g;
    g.left = 3;
    g.top = 3;
    g.right = 60;
    g.bottom = 7;
    g.origin_column = 4;
    g.origin_row = 3;
    g.scroll_column = 79;
    g.up_arrow_row = 3;
    g.down_arrow_row = 12;
    g.mouse_left = 2;
    g.mouse_top = 3;
    g.mouse_right = 60;
    g.mouse_bottom = 7;
    SetGeometry(g);
    SetWrapWidth(20);
    SetClickKey('k');
  }

  void DrawFrame() override { GetScreen().Fill(1, 3, 80, 12, NormalAttribute()); }
  // The text is padded or cut to the full visible width, so a shorter line wipes out what a longer
  // one left on that row. The work is done on a copy and the list's own row keeps its length.
  void DrawLine(Line line, int row) override {
    std::string text = *line;
    text.resize(static_cast<std::size_t>(VisibleColumns()), ' ');
    GetScreen().Write(Geometry().origin_column, row, NormalAttribute(), text);
  }
  // The blank goes to the row CursorRow() gives at the time of the call, so the old marker is
  // erased only if this runs before the cursor row changes.
  void HideMarker() override { GetScreen().WriteChar(2, CursorRow(), NormalAttribute(), ' '); }
  // The scroll bar is redrawn together with the marker, which keeps its thumb in step with the
  // current line.
  void ShowMarker() override {
    GetScreen().WriteChar(2, CursorRow(), NormalAttribute(), cp437::kTriangleRight);
    DrawScrollBar();
  }
  // The counter makes each new row's text distinct and also tells a test whether a row was asked
  // for at all.
  std::string NewRow() override { return "new " + std::to_string(++created); }

  // Every key that arrives is recorded before it is acted on. Down, Up and the paging keys are
  // used up by the list and do not come here, while Left and Right do. With an empty list current
  // is NoLine(), so it must be tested before it is dereferenced.
  void HandleKey(KeyCode key, Line current) override {
    handled.push_back(key);
    if (key == 'k' && current != NoLine()) clicked.push_back(*current);
    switch (key) {
      case keys::kEsc:
        SetDone();
        break;
      case 'q':
        EndRun(1);
        break;
      case 'i':
        InsertLine();
        break;
      case 'a':
        AppendLine();
        break;
      case 'd':
        DeleteLine();
        break;
      case 'x':
        if (current != NoLine()) SetCharAtCursor(*current, 'x');
        break;
      case keys::kLeft:
        CursorLeft();
        break;
      case keys::kRight:
        CursorRight();
        break;
      default:
        break;
    }
  }

  // A reference to the base class's own list, not a copy. It is bound after the base is
  // constructed and before the constructor body runs, which is why that body can already fill it.
  TextLines& lines = GetRows();
  std::vector<KeyCode> handled;
  std::vector<std::string> clicked;
  int created = 0;
};

class ListWindowTest : public ::testing::Test {
 protected:
  // Runs the window over `count` lines with the keys, then Esc.
  TextListWindow& RunWith(int count, const std::vector<KeyCode>& keys) {
    // Each call replaces the previous window, so position, records and the created counter start
    // afresh. The script is not cleared: keys or clicks a test queued earlier are read before the
    // ones given here.
    window_ = std::make_unique<TextListWindow>(console_, count);
    terminal_.AddKeys(keys);
    terminal_.AddKey(keys::kEsc);
    window_->Run();
    return *window_;
  }
  std::string Current() const {
    return window_->CurrentLine() == window_->lines.end() ? "<none>" : *window_->CurrentLine();
  }
  // There is no test for an empty list here, unlike in Current, so the window must hold at least
  // one line.
  std::string Top() const { return *window_->TopLine(); }
  // The text on the five list rows as shown.
  std::vector<std::string> ShownRows() const {
    std::vector<std::string> rows;
    for (int row = 3; row <= 7; ++row) {
      std::string text = terminal_.Row(row).substr(3, 20);
      // On a blank row find_last_not_of gives npos, and npos + 1 wraps to 0, so the whole text is
      // erased and the row counts as "".
      text.erase(text.find_last_not_of(' ') + 1);
      rows.push_back(text);
    }
    return rows;
  }
  // Zero means that no marker is shown, which is unambiguous because screen rows start at 1.
  int MarkerRow() const {
    for (int row = 3; row <= 7; ++row) {
      if (terminal_.CharAt(2, row) == cp437::kTriangleRight) return row;
    }
    return 0;
  }

  ScriptedTerminal terminal_;
  Console console_{terminal_};
  std::unique_ptr<TextListWindow> window_;
};

TEST_F(ListWindowTest, DownAndUpScrollByOneLineAtTheEdges) {
  RunWith(20, {keys::kDown, keys::kDown, keys::kDown, keys::kDown, keys::kDown});
  EXPECT_EQ(Current(), "line 6");
  EXPECT_EQ(window_->CurrentLineNumber(), 6);
  EXPECT_EQ(Top(), "line 2");
  // The marker in column 2, the lines from column 4.
  EXPECT_TRUE(RowsShow(terminal_, 3, R"(
  line 2
  line 3
  line 4
  line 5
► line 6
)",
                       2, 23));

  terminal_.AddKeys({keys::kUp, keys::kUp, keys::kUp, keys::kUp, keys::kUp, keys::kEsc});
  window_->Run();
  EXPECT_EQ(Current(), "line 1");
  EXPECT_EQ(Top(), "line 1");
  EXPECT_EQ(MarkerRow(), 3);
  terminal_.AddKeys({keys::kUp, keys::kEsc});  // nothing above the first line
  window_->Run();
  EXPECT_EQ(window_->CurrentLineNumber(), 1);
}

TEST_F(ListWindowTest, PageKeysMoveByAPageAndStopAtTheEnds) {
  RunWith(12, {keys::kPgDn});
  EXPECT_EQ(Top(), "line 6");
  EXPECT_EQ(Current(), "line 6");
  struct Step {
    KeyCode key;
    std::string top;
    std::string current;
    int number;
  };
  // PgDn on the last page goes to the last visible line without scrolling past the end;
  // PgUp on the first page goes to the top visible line.
  const std::vector<Step> steps = {
      {keys::kPgDn, "line 8", "line 8", 8},   {keys::kPgDn, "line 8", "line 12", 12},
      {keys::kPgDn, "line 8", "line 12", 12}, {keys::kPgUp, "line 3", "line 7", 7},
      {keys::kPgUp, "line 1", "line 5", 5},   {keys::kPgUp, "line 1", "line 1", 1},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.current);
    terminal_.AddKeys({step.key, keys::kEsc});
    window_->Run();
    EXPECT_EQ(Top(), step.top);
    EXPECT_EQ(Current(), step.current);
    EXPECT_EQ(window_->CurrentLineNumber(), step.number);
  }
  EXPECT_EQ(ShownRows(),
            (std::vector<std::string>{"line 1", "line 2", "line 3", "line 4", "line 5"}));
}

TEST_F(ListWindowTest, ControlKeysGoToTheEndsOfThePageAndOfTheList) {
  RunWith(12, {keys::kCtrlPgDn});
  EXPECT_EQ(Current(), "line 12");
  EXPECT_EQ(Top(), "line 8");
  EXPECT_EQ(MarkerRow(), 7);
  terminal_.AddKeys({keys::kCtrlHome, keys::kEsc});
  window_->Run();
  EXPECT_EQ(Current(), "line 8");
  EXPECT_EQ(window_->CurrentLineNumber(), 8);
  terminal_.AddKeys({keys::kCtrlEnd, keys::kEsc});
  window_->Run();
  EXPECT_EQ(Current(), "line 12");
  terminal_.AddKeys({keys::kCtrlPgUp, keys::kEsc});
  window_->Run();
  EXPECT_EQ(Current(), "line 1");
  EXPECT_EQ(Top(), "line 1");
  EXPECT_EQ(window_->CurrentLineNumber(), 1);
}

TEST_F(ListWindowTest, HomeAndEndSetTheCursorColumn) {
  RunWith(3, {keys::kEnd});
  // End goes to the wrap width of 20 and not to the end of the text, which is only six characters
  // long. On screen that is column 4 - 1 + 20 = 23, since both columns count from 1.
  EXPECT_EQ(window_->CursorColumn(), 20);
  EXPECT_EQ(terminal_.CursorColumn(), 4 - 1 + 20);
  terminal_.AddKeys({keys::kHome, keys::kEsc});
  window_->Run();
  EXPECT_EQ(window_->CursorColumn(), 1);
  EXPECT_EQ(terminal_.CursorColumn(), 4);
  EXPECT_EQ(terminal_.CursorRow(), 3);
}

TEST_F(ListWindowTest, ClicksOnTheScrollBar) {
  window_ = std::make_unique<TextListWindow>(console_, 30);
  window_->GotoLineNumber(10);
  struct Click {
    int row;
    int number;
  };
  // The arrows move one line; the cells next to them go to the ends; the rows between jump
  // to the same share of the list (bar rows 4 to 11, 30 lines).
  const std::vector<Click> clicks = {{3, 9}, {12, 10}, {4, 1},   {11, 30},
                                     {5, 5}, {8, 17},  {10, 25}, {3, 24}};
  // Each click starts from the line the one before it left. Between the arrows, rows 4 to 11 are 7
  // steps for 29 lines: row 8 gives 1 + 4 * 29 / 7 = 17 and row 10 gives 1 + 6 * 29 / 7 = 25, in
  // whole-number division.
  for (const Click& click : clicks) {
    SCOPED_TRACE(click.row);
    terminal_.AddClick(79, click.row);
    terminal_.AddKey(keys::kEsc);
    window_->Run();
    EXPECT_EQ(window_->CurrentLineNumber(), click.number);
    EXPECT_EQ(Current(), "line " + std::to_string(click.number));
  }
  EXPECT_TRUE(window_->clicked.empty());
  // The thumb stands at the current line's share of the list.
  EXPECT_EQ(terminal_.CharAt(79, 3), cp437::kArrowUp);
  EXPECT_EQ(terminal_.CharAt(79, 12), cp437::kArrowDown);
  EXPECT_EQ(terminal_.CharAt(79, 4 + (24 - 1) * 7 / 29), cp437::kSquare);
}

TEST_F(ListWindowTest, AClickOnALineMakesItCurrentAndBelowTheLastLineDoesNothing) {
  terminal_.AddClick(10, 5);
  RunWith(3, {});
  EXPECT_EQ(Current(), "line 3");
  EXPECT_EQ(MarkerRow(), 5);
  EXPECT_EQ(window_->clicked, (std::vector<std::string>{"line 3"}));

  terminal_.AddClick(10, 6);  // below the last line
  terminal_.AddClick(2, 3);   // the marker column belongs to the mouse area
  terminal_.AddKey(keys::kEsc);
  window_->Run();
  EXPECT_EQ(Current(), "line 1");
  EXPECT_EQ(window_->clicked, (std::vector<std::string>{"line 3", "line 1"}));
  // A click outside the list goes to the window's own keys.
  terminal_.AddClick(70, 20);
  terminal_.AddKey(keys::kEsc);
  window_->Run();
  // The last key recorded is the closing Esc, so the click is the one before it. It arrives as
  // kLeftClick because only clicks on a line are turned into the click key.
  EXPECT_EQ(window_->handled[window_->handled.size() - 2], keys::kLeftClick);
}

TEST_F(ListWindowTest, ThePendingKeyIsHandledOnceBeforeTheFirstKey) {
  window_ = std::make_unique<TextListWindow>(console_, 3);
  window_->SetPendingKey(keys::kAltF);
  terminal_.AddKeys({'z', keys::kEsc});
  // The pending key goes to HandleKey without being read from the terminal, so the script still
  // holds both of its keys when the loop begins.
  EXPECT_EQ(window_->Run(), keys::kEsc);
  EXPECT_EQ(window_->handled, (std::vector<KeyCode>{keys::kAltF, 'z', keys::kEsc}));
}

TEST_F(ListWindowTest, RunReturnsTheLastKeyOrTheAnswerGivenToEndRun) {
  window_ = std::make_unique<TextListWindow>(console_, 3);
  terminal_.AddKeys({keys::kDown, 'q', keys::kDown});
  // The value given to EndRun takes the place of the key as the result. Leaving through SetDone,
  // as Esc does, returns the key itself. Either way the window can be run again.
  EXPECT_EQ(window_->Run(), 1);
  EXPECT_EQ(window_->CurrentLineNumber(), 2);  // the loop ended at 'q'
  terminal_.AddKeys({keys::kDown, keys::kEsc});
  EXPECT_EQ(window_->Run(), keys::kEsc);
  EXPECT_EQ(window_->CurrentLineNumber(), 3);  // the key after 'q' was read by the next Run
}

TEST_F(ListWindowTest, OpenAndPressKeyHandleKeysWithoutTheLoop) {
  window_ = std::make_unique<TextListWindow>(console_, 8);
  window_->SetPendingKey('z');
  EXPECT_EQ(window_->Open(), 'z');
  console_.Refresh();  // the loop's reading of a key would show the screen
  EXPECT_EQ(terminal_.Row(3).substr(3, 6), "line 1");
  for (KeyCode key : std::vector<KeyCode>{keys::kDown, keys::kDown, 'x'}) window_->PressKey(key);
  console_.Refresh();
  EXPECT_EQ(Current(), "xine 3");
  EXPECT_EQ(MarkerRow(), 5);
  EXPECT_EQ(terminal_.CharAt(4, 5), 'x');
  EXPECT_EQ(terminal_.CursorRow(), 5);
  terminal_.AddClick(10, 7);
  window_->PressKey(console_.ReadKey());
  EXPECT_EQ(Current(), "line 5");
  EXPECT_EQ(window_->clicked, (std::vector<std::string>{"line 5"}));
  EXPECT_FALSE(window_->Done());
  window_->PressKey(keys::kEsc);
  EXPECT_TRUE(window_->Done());
  EXPECT_EQ(window_->handled, (std::vector<KeyCode>{'z', 'x', 'k', keys::kEsc}));
}

TEST_F(ListWindowTest, GotoLineScrollsTheLineIntoView) {
  window_ = std::make_unique<TextListWindow>(console_, 20);
  terminal_.AddKey(keys::kEsc);
  window_->Run();
  window_->GotoLine(std::next(window_->lines.begin(), 2));
  EXPECT_EQ(Current(), "line 3");
  EXPECT_EQ(Top(), "line 1");
  window_->GotoLine(std::next(window_->lines.begin(), 14));
  EXPECT_EQ(Current(), "line 15");
  EXPECT_EQ(Top(), "line 15");
  EXPECT_EQ(window_->CurrentLineNumber(), 15);
  EXPECT_EQ(window_->CursorRow(), 3);
}

TEST_F(ListWindowTest, SetCharAtCursorReplacesOrAppendsAndDraws) {
  RunWith(2, {keys::kRight, keys::kRight, 'x'});
  EXPECT_EQ(window_->lines.front(), "lixe 1");
  EXPECT_EQ(terminal_.CharAt(6, 3), 'x');
  // Column 7 is just behind the six characters of the text, so here the 'x' is appended instead of
  // replacing anything.
  window_->SetCursorColumn(7);
  terminal_.AddKeys({'x', keys::kLeft, keys::kLeft, keys::kLeft, keys::kLeft, keys::kLeft,
                     keys::kLeft, keys::kLeft, keys::kEsc});
  window_->Run();
  EXPECT_EQ(window_->lines.front(), "lixe 1x");
  EXPECT_EQ(window_->CursorColumn(), 1);
  window_->SetCursorColumn(20);
  terminal_.AddKeys({keys::kRight, keys::kEsc});
  window_->Run();
  EXPECT_EQ(window_->CursorColumn(), 20);  // not beyond the wrap width
}

TEST_F(ListWindowTest, InsertLineGoesInFrontOfTheCurrentLine) {
  RunWith(3, {keys::kDown, 'i'});
  EXPECT_EQ(window_->lines, (TextLines{"line 1", "new 1", "line 2", "line 3"}));
  EXPECT_EQ(Current(), "new 1");
  EXPECT_EQ(window_->CurrentLineNumber(), 2);
  EXPECT_EQ(ShownRows(), (std::vector<std::string>{"line 1", "new 1", "line 2", "line 3", ""}));
  // Inserting in front of the top line has to move the top to the new row as well, or the current
  // line would stand above the page.
  terminal_.AddKeys({keys::kUp, 'i', keys::kEsc});  // on the first (and top) line
  window_->Run();
  EXPECT_EQ(window_->lines.front(), "new 2");
  EXPECT_EQ(Top(), "new 2");
  EXPECT_EQ(Current(), "new 2");
}

TEST_F(ListWindowTest, AppendLineAddsAtTheEndAndScrollsOnTheLastRow) {
  RunWith(5, {keys::kCtrlPgDn, 'a'});
  EXPECT_EQ(window_->lines.back(), "new 1");
  EXPECT_EQ(Current(), "new 1");
  EXPECT_EQ(window_->CurrentLineNumber(), 6);
  EXPECT_EQ(window_->CursorColumn(), 1);
  EXPECT_EQ(Top(), "line 2");
  EXPECT_EQ(ShownRows(),
            (std::vector<std::string>{"line 2", "line 3", "line 4", "line 5", "new 1"}));
  EXPECT_EQ(MarkerRow(), 7);

  RunWith(2, {keys::kDown, 'a'});  // room below: the cursor row moves down
  EXPECT_EQ(ShownRows(), (std::vector<std::string>{"line 1", "line 2", "new 1", "", ""}));
  EXPECT_EQ(MarkerRow(), 5);
}

TEST_F(ListWindowTest, InsertingAndAppendingKeepTheMemoryReserve) {
  {
    // With exactly the reserve available neither inserting nor appending adds a row. One unit
    // more, as in the next block, is enough for an insert. Each budget sits in its own block so
    // that it ends before the next begins.
    ScopedMemoryBudget budget(kMemoryReserve);
    RunWith(3, {'i', 'a'});
    EXPECT_EQ(window_->lines.size(), 3U);
  }
  {
    ScopedMemoryBudget budget(kMemoryReserve + 1);
    RunWith(3, {'i'});
    EXPECT_EQ(window_->lines.size(), 4U);
  }
  RunWith(0, {'i', 'a', 'd', keys::kDown, keys::kPgDn});  // an empty list stays empty
  EXPECT_TRUE(window_->lines.empty());
  // The counter shows that NewRow was not even asked for a row when the list was empty.
  EXPECT_EQ(window_->created, 0);
}

TEST_F(ListWindowTest, DeleteLineChoosesTheNextCurrentLine) {
  RunWith(4, {'d'});  // the first line: its successor becomes first, top and current
  EXPECT_EQ(window_->lines, (TextLines{"line 2", "line 3", "line 4"}));
  EXPECT_EQ(Current(), "line 2");
  EXPECT_EQ(Top(), "line 2");
  EXPECT_EQ(window_->CurrentLineNumber(), 1);

  RunWith(4, {keys::kDown, 'd'});  // a middle line: its successor
  EXPECT_EQ(Current(), "line 3");
  EXPECT_EQ(window_->CurrentLineNumber(), 2);

  RunWith(4, {keys::kCtrlPgDn, 'd'});  // the last line: its predecessor
  EXPECT_EQ(window_->lines, (TextLines{"line 1", "line 2", "line 3"}));
  EXPECT_EQ(Current(), "line 3");
  EXPECT_EQ(window_->CurrentLineNumber(), 3);
  EXPECT_EQ(MarkerRow(), 5);
  EXPECT_EQ(ShownRows(), (std::vector<std::string>{"line 1", "line 2", "line 3", "", ""}));

  RunWith(1, {'d'});  // the only line is blanked, not removed
  // One empty row remains, so deleting cannot turn a list that has lines into an empty one.
  EXPECT_EQ(window_->lines, (TextLines{""}));
  EXPECT_EQ(Current(), "");
}

TEST_F(ListWindowTest, DeletingTheLastLineOnTopShowsItsPredecessorOnTop) {
  RunWith(8, {});
  window_->SetPosition(std::prev(window_->lines.end()), std::prev(window_->lines.end()), 8);
  terminal_.AddKeys({'d', keys::kEsc});
  window_->Run();
  EXPECT_EQ(Current(), "line 7");
  EXPECT_EQ(Top(), "line 7");
  EXPECT_EQ(window_->CurrentLineNumber(), 7);
  EXPECT_EQ(MarkerRow(), 3);
  EXPECT_EQ(ShownRows(), (std::vector<std::string>{"line 7", "", "", "", ""}));
}

// A window over the log's display lines keeps its position in the log itself, so that what
// the rendering does to the current line is what the window shows next.
class LogLinesWindow : public ListWindow<DisplayLine> {
 public:
  // The log's display is handed to the base, which then works on the log's own lines and position.
  // The log must therefore outlive the window.
  LogLinesWindow(Console& console, Log& log) : ListWindow<DisplayLine>(console, log.display) {
    ListGeometry g;
    g.left = 3;
    g.top = 3;
    g.right = 78;
    g.bottom = 23;
    g.origin_column = 4;
    g.origin_row = 3;
    g.scroll_column = 79;
    g.up_arrow_row = 3;
    g.down_arrow_row = 23;
    g.mouse_left = 2;
    g.mouse_top = 3;
    g.mouse_right = 78;
    g.mouse_bottom = 23;
    SetGeometry(g);
  }
  void DrawLine(Line line, int row) override {
    std::string text = line->text;
    // Columns 4 to 78 make 75 cells, and the padding clears whatever the row showed before.
    text.resize(75, ' ');
    GetScreen().Write(4, row, 0x17, text);
  }
  void HandleKey(KeyCode key, Line) override {
    if (key == keys::kEsc) SetDone();
  }
};

TEST_F(ListWindowTest, AWindowBoundToTheLogMovesTheLogsCurrentLine) {
  Log log;
  for (int number = 1; number <= 3; ++number) {
    FunctionRecord& record = log.Record(log.AddFunction());
    testing_support::SetModel(record, {"A", "B"}, "OUT", "");
    record.kind = FunctionKind::kMinimized;
    record.minimization_number = static_cast<std::uint16_t>(number);
    record.minimized_set_letters = "1";
    record.terms.push_back(NewTerm(1, 0, record));
    // The function is rendered after the last display line. An empty list has no last line and
    // std::prev of its end would be undefined, so the first round passes nullopt.
    RenderFunction(log,
                   log.display.lines.empty() ? std::nullopt
                                             : std::optional(std::prev(log.display.lines.end())),
                   number);
  }
  LogLinesWindow window(console_, log);
  EXPECT_EQ(log.display.current->text, "Minimized Truth Table #3");  // the rendering's choice
  terminal_.AddKeys({keys::kCtrlPgUp, keys::kDown, keys::kEsc});
  window.Run();
  // The keys were given to the window, but the result is read from the log: first line, then one
  // down. Rendering had left the current line at the heading of function 3.
  EXPECT_EQ(log.display.current_number, 2);
  EXPECT_EQ(log.display.current->text, "File: ");
  EXPECT_EQ(log.display.top, log.display.lines.begin());
  EXPECT_NE(terminal_.Row(3).find("Minimized Truth Table #1"), std::string::npos);
}

}  // namespace
}  // namespace zel
