// Screen tests of the pull-down menu bar: items, hot letters, hints on row 25, separators,
// moving between menus, clicks, and the screen put back.
#include "widgets/menu_bar.h"

#include <gtest/gtest.h>

#include "widget_test_fixture.h"

namespace zel {
namespace {

// The log's menus, shortened.
MenuBar LogMenus() {
  // AddMenu gives the number that AddItem needs, counted from 0 in the order of the calls. The
  // tests use these numbers directly: 0 File, 1 Edit, 2 Methods.
  MenuBar bar(1);
  // Each title is 10 characters wide without its tildes, so the next one starts 10 columns further
  // on: 7, 17, 27.
  const int file = bar.AddMenu(" ~F~ile     ", 7);
  bar.AddItem(file, " ~O~pen data file ", keys::kAltO,
              "Open a Data File and Begin Building a Truth Table");
  // The last argument puts a separator under this item.
  bar.AddItem(file, " ~N~ew data file  ", keys::kAltN,
              "Create a New Data File using ZEL's Data Editor", true);
  bar.AddItem(file, " ~S~ave output    ", keys::kAltS, "Save Log to an Output File");
  bar.AddItem(file, " e~X~it ZEL       ", keys::kAltX, "Exit the ZEL Program");
  const int edit = bar.AddMenu(" ~E~dit     ", 17);
  bar.AddItem(edit, " view f~U~nction     ", keys::kAltU, "View Summary");
  // The command is a plain key here, not an Alt key; Run hands back whatever code was given.
  bar.AddItem(edit, " mark ~I~ntersection ", 'I', "Mark/Clear the Current Function");
  const int methods = bar.AddMenu(" ~M~ethods  ", 27);
  bar.AddItem(methods, " compute ~A~ssumptions   ", keys::kAltA, "Minimize Don't Cares");
  return bar;
}

// Adds nothing to the base; TEST_F names the suite after the fixture class.
class MenuBarTest : public WidgetTest {};

// Run opens the menu with the given number, first item highlighted, and returns the command of the
// chosen item, kNone for Esc or F1 itself. The command is the registered code and not the key
// pressed: 'i' gives 'I', and 'x' gives Alt-X.
TEST_F(MenuBarTest, ChoosingItemsGivesTheirCommandKeys) {
  struct Case {
    const char* name;
    int menu;
    std::vector<KeyCode> keys;
    KeyCode command;
  };
  // The wrapping cases start at an edge: Up from the first File item reaches Exit, and Left from
  // File reaches Methods. After 'q' and F3 the highlight has not moved, so Enter still takes the
  // first item.
  const Case cases[] = {
      {"Enter on the first item", 0, {keys::kEnter}, keys::kAltO},
      {"Down and Enter", 0, {keys::kDown, keys::kDown, keys::kEnter}, keys::kAltS},
      {"Up wraps to the last item", 0, {keys::kUp, keys::kEnter}, keys::kAltX},
      {"plain hot letter", 0, {'x'}, keys::kAltX},
      {"Alt hot letter", 0, {keys::kAltS}, keys::kAltS},
      {"item whose command is a plain key", 1, {'i'}, 'I'},
      {"Right goes to the next menu", 0, {keys::kRight, keys::kEnter}, keys::kAltU},
      {"Left wraps to the last menu", 0, {keys::kLeft, keys::kEnter}, keys::kAltA},
      {"Alt letter of another title", 0, {keys::kAltE, 'u'}, keys::kAltU},
      {"Esc gives no command", 0, {keys::kDown, keys::kEsc}, keys::kNone},
      {"F1 closes the menu and asks for help", 1, {keys::kDown, keys::kF1}, keys::kF1},
      {"other keys do nothing", 0, {'q', keys::kF3, keys::kEnter}, keys::kAltO},
  };
  for (const Case& c : cases) {
    ScriptedTerminal script;
    Console run(script);
    script.AddKeys(c.keys);
    MenuBar bar = LogMenus();
    EXPECT_EQ(bar.Run(run, c.menu), c.command) << c.name;
    // This separates a menu closed by its own keys from one closed by the Esc after the script.
    EXPECT_FALSE(script.Exhausted()) << c.name;
  }
}

TEST_F(MenuBarTest, DrawsTheMenuUnderItsTitleWithSeparatorsAndHint) {
  MenuBar bar = LogMenus();
  // One Down highlights "New data file", so its hint and its colours are the ones checked below.
  terminal.AddKeys({keys::kDown});
  bar.Run(console, 0);
  EXPECT_EQ(Text(7, 1, 10), " File     ");
  // The box starts at the title's column; items inside it from row 3.
  EXPECT_EQ(Text(8, 3, 16), " Open data file ");
  EXPECT_EQ(Text(8, 4, 16), " New data file  ");
  EXPECT_EQ(CharAt(7, 5), 195);  // the separator under "New data file"
  EXPECT_EQ(CharAt(9, 5), cp437::kSingleHorizontal);
  // The separator takes a row of its own, so the third item is on row 6 and not on row 5.
  EXPECT_EQ(Text(8, 6, 16), " Save output    ");
  EXPECT_EQ(Text(8, 7, 16), " eXit ZEL       ");
  // The items are 16 characters wide from column 8 to 23, which puts the frame at columns 7 and
  // 24.
  EXPECT_EQ(CharAt(24, 3), cp437::kSingleVertical);  // the right edge of the box
  const WidgetColours colours = MenuColours(false);
  EXPECT_EQ(AttrAt(10, 4), colours.list_bar);   // the highlighted item
  EXPECT_EQ(AttrAt(9, 4), colours.button_hot);  // its hot letter N
  EXPECT_EQ(AttrAt(9, 3), colours.highlight);   // hot letter O of a plain item
  EXPECT_EQ(Text(3, 25, 46), "Create a New Data File using ZEL's Data Editor");
  EXPECT_EQ(Row(25).substr(0, 2), "  ");
}

TEST_F(MenuBarTest, PutsBackTheBarRow25AndTheScreen) {
  Screen& screen = console.screen();
  // A pattern that is not blank, row 25 included, so any cell that is not put back shows up.
  screen.Fill(1, 1, 80, 25, 0x17, 176);
  screen.Write(2, 1, 0x71, "ZEL");
  const std::vector<Cell> before = screen.Cells();
  MenuBar bar = LogMenus();
  // The two Rights open all three menus in turn, so every box and hint drawn on the way has to be
  // removed again.
  terminal.AddKeys({keys::kRight, keys::kRight, keys::kEsc});
  EXPECT_EQ(bar.Run(console, 0), keys::kNone);
  EXPECT_TRUE(screen.Cells() == before);
}

TEST_F(MenuBarTest, ClicksChooseItemsOpenTitlesAndCloseOutside) {
  {
    MenuBar bar = LogMenus();
    terminal.AddClick(10, 6);  // Save output
    EXPECT_EQ(bar.Run(console, 0), keys::kAltS);
  }
  {
    MenuBar bar = LogMenus();
    // A click on the separator must leave the menu open, or the two clicks after it would have no
    // effect.
    terminal.AddClick(10, 5);  // the separator: nothing
    terminal.AddClick(19, 1);  // the Edit title opens Edit
    terminal.AddClick(20, 4);  // mark Intersection
    EXPECT_EQ(bar.Run(console, 0), 'I');
  }
  {
    MenuBar bar = LogMenus();
    terminal.AddClick(60, 15);  // outside
    EXPECT_EQ(bar.Run(console, 0), keys::kNone);
    // kNone is also the result of Esc, so this check proves that the click outside closed the
    // menu.
    EXPECT_FALSE(terminal.Exhausted());
  }
}

// Only Alt with a title's letter finds a menu: Alt-X belongs to an item and a plain 'f' does not
// count, so both give -1, as does a column left of the first title.
TEST_F(MenuBarTest, MenuForKeyAndColumn) {
  const MenuBar bar = LogMenus();
  EXPECT_EQ(bar.MenuForKey(keys::kAltF), 0);
  EXPECT_EQ(bar.MenuForKey(keys::kAltM), 2);
  EXPECT_EQ(bar.MenuForKey(keys::kAltX), -1);
  EXPECT_EQ(bar.MenuForKey('f'), -1);
  EXPECT_EQ(bar.MenuAtColumn(8), 0);
  EXPECT_EQ(bar.MenuAtColumn(18), 1);
  EXPECT_EQ(bar.MenuAtColumn(5), -1);
}

TEST_F(MenuBarTest, MonochromeBarAttributes) {
  // Set before the new console is built; the run uses that console, because the fixture's own was
  // built before this call.
  terminal.SetHasColours(false);
  Console mono(terminal);
  MenuBar bar = LogMenus();
  // Right moves on to Edit, so File is checked as a title whose menu is closed.
  terminal.AddKeys({keys::kRight});
  bar.Run(mono, 0);
  EXPECT_EQ(AttrAt(8, 1), 0x0F);  // the F of File in the hot attribute of the bar
  EXPECT_EQ(AttrAt(9, 1), 0x70);
}

}  // namespace
}  // namespace zel
