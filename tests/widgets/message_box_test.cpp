// Screen tests of the message box: layout, hot keys, result codes, the screen put back.
#include "widgets/message_box.h"

#include <gtest/gtest.h>

#include "support/screen_picture.h"
#include "widget_test_fixture.h"
#include "widgets/dialog_form.h"
#include "widgets/text_field.h"

namespace zel {
namespace {

// Run returns the code given to AddButton unchanged. These values are not button positions, so a
// box that returned an index would fail.
constexpr int kConfirm = 7;
constexpr int kCancel = 8;

// The order of the buttons matters to the tests: the first one has the focus when the box opens,
// and Left from it wraps round to the last.
MessageBox ExitBox() {
  MessageBox box("Warning", {" Are you sure that you want to Exit ZEL? "});
  box.AddButton("  e~X~it  ", keys::kAltX, kConfirm);
  box.AddButton(" ~C~ancel ", keys::kAltC, kCancel);
  return box;
}

// Adds nothing to the base; it gives the message box tests a suite name of their own.
class MessageBoxTest : public WidgetTest {};

TEST_F(MessageBoxTest, LaysOutTitleBlankLineLinesBlankLineButtons) {
  MessageBox box = ExitBox();
  EXPECT_EQ(box.Run(console), MessageBox::kEscaped);  // the script ends with Esc
  // The box is centred, so the test finds its text first and checks everything else relative to
  // that row and column.
  const int line_row = FindRow(" Are you sure that you want to Exit ZEL? ");
  ASSERT_GT(line_row, 0) << terminal.Dump();
  EXPECT_NE(Row(line_row - 2).find(" Warning "), std::string::npos);
  const int column = FindColumn(" Are you sure that you want to Exit ZEL? ");
  const std::string blank(41, ' ');
  EXPECT_EQ(Text(column, line_row - 1, 41), blank);
  EXPECT_EQ(Text(column, line_row + 1, 41), blank);
  EXPECT_NE(Row(line_row + 2).find("  eXit     Cancel "), std::string::npos) << terminal.Dump();
  // The hot letters are drawn in the hot-key attribute, the tildes are not shown.
  const int x_column = static_cast<int>(Row(line_row + 2).find("eXit")) + 2;
  const WidgetColours colours = MessageColours(false);
  EXPECT_EQ(AttrAt(x_column, line_row + 2), colours.button_focus_hot);
  EXPECT_EQ(AttrAt(x_column + 1, line_row + 2), colours.button_focus);
  // The whole box, and its colours: the focused button with its hot letter, the other one.
  EXPECT_TRUE(testing_support::RowsShow(terminal, line_row - 2, R"(
╔════════════════ Warning ════════════════╗
║                                         ║
║ Are you sure that you want to Exit ZEL? ║
║                                         ║
║             eXit     Cancel             ║
╚═════════════════════════════════════════╝
)",
                                        column - 1, column + 41));
  // Turns each attribute into one letter so that colours can be compared as a picture; body cells
  // are blanks.
  const testing_support::AttributeLegend legend = {
      {colours.frame, 'f'},      {colours.body, ' '},         {colours.button, 'b'},
      {colours.button_hot, 'h'}, {colours.button_focus, 'B'}, {colours.button_focus_hot, 'H'}};
  // Same cells as the picture above: the 41 columns of the line and the frame on both sides.
  // Capitals mark the focused button, and H and h the hot letters, in the fourth cell of "  eXit
  // " and the second of " Cancel ".
  EXPECT_TRUE(testing_support::AttributesShow(terminal, legend, line_row - 2, R"(
fffffffffffffffffffffffffffffffffffffffffff
f                                         f
f                                         f
f                                         f
f           BBBHBBBB  bhbbbbbb            f
fffffffffffffffffffffffffffffffffffffffffff
)",
                                              column - 1, column + 41));
}

// Letters work with or without Alt and in either case, and Space presses a button as Enter does.
// With two buttons, Right, Tab and Left all lead from the first to Cancel, Left by wrapping round.
TEST_F(MessageBoxTest, KeysChooseButtons) {
  struct Case {
    const char* name;
    std::vector<KeyCode> keys;
    int result;
  };
  const Case cases[] = {
      {"hot key", {keys::kAltC}, kCancel},
      {"first hot key", {keys::kAltX}, kConfirm},
      {"plain hot letter", {'c'}, kCancel},
      {"plain hot letter, upper case", {'X'}, kConfirm},
      {"Enter on the first button", {keys::kEnter}, kConfirm},
      {"Right then Enter", {keys::kRight, keys::kEnter}, kCancel},
      {"Tab then Space", {keys::kTab, keys::kSpace}, kCancel},
      {"Left wraps round", {keys::kLeft, keys::kEnter}, kCancel},
      {"Esc", {keys::kEsc}, MessageBox::kEscaped},
      {"other keys do nothing", {'q', keys::kF3, keys::kAltX}, kConfirm},
  };
  for (const Case& c : cases) {
    ScriptedTerminal script;
    Console screen_console(script);
    script.AddKeys(c.keys);
    MessageBox box = ExitBox();
    EXPECT_EQ(box.Run(screen_console), c.result) << c.name;
    // Also holds for the Esc case: the box must close on the scripted Esc and not on the one after
    // the script.
    EXPECT_FALSE(script.Exhausted()) << c.name;
  }
}

TEST_F(MessageBoxTest, ClickOnAButtonPressesIt) {
  MessageBox box = ExitBox();
  // Run without keys, so it ends with the Esc after the script; the picture left on the terminal
  // tells where to click in the second run.
  box.Run(console);  // learn where the buttons are
  const int row = FindRow("Cancel");
  const int column = FindColumn("Cancel");
  ASSERT_GT(row, 0);
  // Unlike the menu bar, the box stays open on a click outside, so the next click still reaches
  // the button.
  terminal.AddClick(1, 1);  // outside: nothing
  terminal.AddClick(column + 2, row);
  EXPECT_EQ(box.Run(console), kCancel);
  // The first run already read past the end of the script once. A second such read would mean that
  // the clicks did not close the box.
  EXPECT_FALSE(terminal.Exhausted() && terminal.ReadsPastEnd() > 1);
}

TEST_F(MessageBoxTest, ExtraKeysAndEscapeResult) {
  MessageBox box("Error", {" You Cannot Minimize a Truth Table that "});
  box.AddButton(" ~A~gain  ", keys::kAltA, 1);
  box.AddButton(" ~C~ancel ", keys::kAltC, 2);
  // F10 has no button of its own; it gives the same code as Again.
  box.AddKey(keys::kF10, 1);
  // Replaces kEscaped, so that Esc counts as Cancel. It holds for later runs of the same box too.
  box.SetEscapeResult(2);
  terminal.AddKey(keys::kF10);
  EXPECT_EQ(box.Run(console), 1);
  terminal.AddKey(keys::kEsc);
  EXPECT_EQ(box.Run(console), 2);
}

TEST_F(MessageBoxTest, PutsBackTheScreenAndRow25) {
  Screen& screen = console.screen();
  // Each row gets its own letter and attribute, from B in row 1 to Z in row 25, so a row put back
  // in the wrong place or colour is noticed.
  for (int row = 1; row <= kScreenRows; ++row)
    screen.WriteChar(1, row, static_cast<Attribute>(row), static_cast<std::uint8_t>('A' + row), 80);
  const std::vector<Cell> before = screen.Cells();
  MessageBox box = ExitBox();
  box.SetStatusText("Again=Select File Again   Cancel=Quit & Return to Log");
  terminal.AddKey(keys::kAltC);
  box.Run(console);
  // The terminal still holds the picture from while the box was open, although the console's
  // screen has already been put back.
  EXPECT_EQ(Text(3, 25, 53), "Again=Select File Again   Cancel=Quit & Return to Log");
  EXPECT_TRUE(screen.Cells() == before);
}

TEST_F(MessageBoxTest, CallersBlankLinesAreNotDoubled) {
  // The empty first and last lines stand in for the blank rows the box adds itself. The title is
  // therefore two rows above the first text, and the button two rows below the last; doubled
  // blanks would make it three.
  MessageBox box("Current Data File", {"", " Directory: /data/ ", " Name:      CASES.ZDM ", ""});
  box.AddButton("   ~O~k   ", keys::kAltO, 0);
  box.Run(console);
  const int row = FindRow(" Directory: /data/ ");
  ASSERT_GT(row, 0);
  EXPECT_NE(Row(row - 2).find("Current Data File"), std::string::npos) << terminal.Dump();
  EXPECT_NE(Row(row + 1).find(" Name:      CASES.ZDM "), std::string::npos);
  EXPECT_NE(Row(row + 3).find("Ok"), std::string::npos) << terminal.Dump();
}

// In a text line tildes enclose a highlighted part, as they enclose the hot letter in a button.
// The space before the first tilde keeps the body colour.
TEST_F(MessageBoxTest, HighlightedPartsOfLines) {
  MessageBox box("Truth Table Summary", {" ~File: CASES.ZDM~", " 0 Configurations     3 "});
  box.AddButton("   ~O~k   ", keys::kAltO, 0);
  box.Run(console);
  const int column = FindColumn("File: CASES.ZDM");
  ASSERT_GT(column, 0);
  EXPECT_EQ(AttrAt(column, FindRow("File: CASES.ZDM")), MessageColours(false).highlight);
  EXPECT_EQ(AttrAt(column - 1, FindRow("File: CASES.ZDM")), MessageColours(false).body);
}

TEST_F(MessageBoxTest, MonochromeDisplayGetsTheMonochromeSet) {
  // Has to come before the new console is built; the fixture's console already exists and is not
  // used here.
  terminal.SetHasColours(false);
  Console mono(terminal);
  MessageBox box = ExitBox();
  box.Run(mono);
  const int row = FindRow("Are you sure");
  EXPECT_EQ(AttrAt(FindColumn("Are you sure"), row), MessageColours(true).body);
}

}  // namespace
}  // namespace zel

namespace zel {
namespace {

TEST_F(MessageBoxTest, LinesWiderThanTheScreenAreCutAtTheFrame) {
  // With its spaces the line has 102 characters, more than the screen is wide. The frame then
  // starts at column 2, and columns 1 and 80 stay free.
  MessageBox box("Error", {" " + std::string(100, 'x') + " "});
  box.AddButton("   ~O~k   ", keys::kAltO, 0);
  box.Run(console);
  const int row = FindRow("xxxx");
  ASSERT_GT(row, 0);
  EXPECT_EQ(CharAt(1, row), ' ');
  EXPECT_EQ(CharAt(80, row), ' ');
  EXPECT_EQ(CharAt(2, row), cp437::kDoubleVertical) << terminal.Dump();
}

TEST_F(MessageBoxTest, AMessageOverAnEndedFormShowsTheFormBehindItAndPutsAllBack) {
  // A filled screen, so that anything the form or the box leaves behind differs from the saved
  // cells.
  console.screen().Fill(1, 1, kScreenColumns, kScreenRows, 0x17, 'x');
  // The form is never run here; ShowMessageOver itself has to draw it behind the box.
  DialogForm form(2, 2, 41, 8, "Create Data File");  // clear of the centred box
  form.Add<TextField>(10, 2, "Name:", 26, 80).SetText("NEW");
  // Taken before anything of the form is drawn, so the comparison covers the form as well as the
  // box.
  const SavedArea before = console.screen().SaveAll();
  std::string during;
  // The hook is called when a key arrives, while form and box are both on the screen. That is the
  // only moment to copy the picture, since everything is put back before ShowMessageOver returns.
  console.keyboard().AddKeyHook([&](KeyCode&) {
    during = terminal.Dump();
    return false;
  });
  terminal.AddKey(keys::kEnter);
  ShowMessageOver(console, form, "Error", {" Please Enter a Name for the New Data File. "});
  EXPECT_NE(during.find("Create Data File"), std::string::npos) << during;
  EXPECT_NE(during.find("Name: NEW"), std::string::npos) << during;
  EXPECT_NE(during.find(" Please Enter a Name for the New Data File. "), std::string::npos);
  // Form and box must both be gone: the cells have to equal the filled screen saved at the start.
  const SavedArea after = console.screen().SaveAll();
  ASSERT_EQ(after.cells.size(), before.cells.size());
  EXPECT_TRUE(after.cells == before.cells);
}

}  // namespace
}  // namespace zel
