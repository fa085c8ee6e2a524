// Screen tests of the dialog form: Tab order, hints on row 25, key translation, hooks, end
// keys, result codes, moving the window, and the screen put back afterwards.
#include "widgets/dialog_form.h"

#include <gtest/gtest.h>

#include "widget_test_fixture.h"
#include "widgets/dialog_button.h"
#include "widgets/radio_group.h"
#include "widgets/static_text.h"
#include "widgets/text_field.h"

namespace zel {
namespace {

// Runs dialog forms on a scripted terminal and checks the result code, the controls' contents and
// the picture. TypesForm is the usual subject; tests of moving, static text and background build
// smaller forms. Keys and clicks must be queued before Run, because the form reads them until a
// button, end key, hook or Esc ends it. A script that runs out counts as Esc, so a test may queue
// nothing just to have the form drawn.
constexpr int kSave = 1;
constexpr int kCancel = 2;

// A form shaped like the file-type dialog: two fields and two buttons.
struct TypesForm {
  // The order of the Add calls is the Tab order and gives the index that Focus returns: fields 0
  // and 1, buttons 2 and 3. Adding a control in between would break the tests that count Tabs or
  // compare Focus with 2.
  TypesForm()
      : form(6, 7, 75, 18, "Enter File Extensions, Including the ."),
        zel(form.Add<TextField>(15, 2, "        ZEL:", 53, 80)),
        gauss(form.Add<TextField>(15, 3, "      Gauss:", 53, 80)),
        save(form.Add<DialogButton>(18, 9, "  ~S~ave  ", keys::kAltS, kSave)),
        cancel(form.Add<DialogButton>(46, 9, " ~C~ancel ", keys::kAltC, kCancel)) {
    zel.SetHint("ZEL Data Files (Default = .ZVN .ZDM)");
    gauss.SetHint("Gauss System Files (Default = .DHT)");
    save.SetHint("Save ALL Changes and Return to the Log");
    cancel.SetHint("Return to the Log WITHOUT Saving Any Changes");
    zel.SetText(".ZVN .ZDM");
    gauss.SetText(".DHT");
    form.SetEscapeResult(kCancel);
  }
  DialogForm form;
  TextField& zel;
  TextField& gauss;
  DialogButton& save;
  DialogButton& cancel;
};

class DialogFormTest : public WidgetTest {};

TEST_F(DialogFormTest, DrawsFieldsLabelsAndButtonsAtTheirPlaces) {
  TypesForm t;
  // Run ends by Esc at its first wait for a key. Text and AttrAt still read the picture shown at
  // that moment, although the form puts the console's own screen back.
  t.form.Run(console);
  // Dialog row r is screen row 7 + r, dialog column c screen column 6 + c.
  EXPECT_EQ(Text(8, 9, 12), "        ZEL:");
  EXPECT_EQ(Text(21, 9, 10), ".ZVN .ZDM ");
  EXPECT_EQ(Text(8, 10, 12), "      Gauss:");
  EXPECT_EQ(Text(24, 16, 10), "  Save    ");
  EXPECT_EQ(Text(52, 16, 8), " Cancel ");
  EXPECT_NE(Row(7).find(" Enter File Extensions, Including the . "), std::string::npos);
  EXPECT_EQ(Text(3, 25, 36), "ZEL Data Files (Default = .ZVN .ZDM)");
  EXPECT_EQ(AttrAt(21, 9), DialogColours(false).field_focus);
  // The cursor stands behind the text of the focused field.
  EXPECT_EQ(terminal.CursorColumn(), 30);
  EXPECT_EQ(terminal.CursorRow(), 9);
}

TEST_F(DialogFormTest, TabAndShiftTabFollowTheOrderAndShowHints) {
  struct Case {
    std::vector<KeyCode> keys;
    const char* hint;
  };
  const Case cases[] = {
      {{keys::kTab}, "Gauss System Files (Default = .DHT)"},
      {{keys::kTab, keys::kTab}, "Save ALL Changes and Return to the Log"},
      {{keys::kTab, keys::kTab, keys::kTab}, "Return to the Log WITHOUT Saving Any Changes"},
      {{keys::kTab, keys::kTab, keys::kTab, keys::kTab}, "ZEL Data Files (Default = .ZVN .ZDM)"},
      {{keys::kShiftTab}, "Return to the Log WITHOUT Saving Any Changes"},
      {{keys::kDown}, "Gauss System Files (Default = .DHT)"},
      {{keys::kEnter}, "Gauss System Files (Default = .DHT)"},
      {{keys::kTab, keys::kUp}, "ZEL Data Files (Default = .ZVN .ZDM)"},
  };
  // Each case has its own terminal and form, so focus and hints cannot carry over from the one
  // before.
  for (const Case& c : cases) {
    ScriptedTerminal script;
    Console run(script);
    script.AddKeys(c.keys);
    TypesForm t;
    t.form.Run(run);
    std::string row25 = script.Row(25);
    EXPECT_EQ(row25.substr(0, 2), "  ");
    EXPECT_EQ(row25.substr(2, std::string(c.hint).size()), c.hint);
    // The rest of the row must be blank. After four Tabs the 36-character ZEL hint follows the
    // 44-character Cancel hint, whose last 8 characters would otherwise remain.
    EXPECT_EQ(row25.find_first_not_of(' ', 2 + std::string(c.hint).size()), std::string::npos);
  }
}

TEST_F(DialogFormTest, ButtonsEndTheFormWithTheirResults) {
  struct Case {
    const char* name;
    std::vector<KeyCode> keys;
    int result;
  };
  const Case cases[] = {
      {"hot key from a field", {keys::kAltS}, kSave},
      {"other hot key", {keys::kAltC}, kCancel},
      {"Enter on a button", {keys::kTab, keys::kTab, keys::kEnter}, kSave},
      {"Space on a button", {keys::kShiftTab, keys::kSpace}, kCancel},
      {"Esc", {keys::kEsc}, kCancel},
      {"Right on a button goes to the next",
       {keys::kShiftTab, keys::kShiftTab, keys::kRight, keys::kEnter},
       kCancel},
  };
  for (const Case& c : cases) {
    ScriptedTerminal script;
    Console run(script);
    script.AddKeys(c.keys);
    TypesForm t;
    EXPECT_EQ(t.form.Run(run), c.result) << c.name;
    // The form must have ended on a scripted key. Without this check a dead Cancel key would go
    // unnoticed, because the Esc at the end of the script also gives kCancel.
    EXPECT_FALSE(script.Exhausted()) << c.name;
  }
}

TEST_F(DialogFormTest, TypingEditsTheFocusedFieldInInsertOrOverwriteMode) {
  TypesForm t;
  // The form starts in insert mode, so X goes in front of the first text. Ins then switches to
  // overwriting, and Y replaces the dot of ".DHT". The mode belongs to the form, not to a field.
  terminal.AddKeys({keys::kHome});
  terminal.AddText("X");
  terminal.AddKeys({keys::kTab, keys::kHome, keys::kIns});
  terminal.AddText("Y");
  terminal.AddKey(keys::kAltS);
  EXPECT_EQ(t.form.Run(console), kSave);
  EXPECT_EQ(t.zel.Text(), "X.ZVN .ZDM");
  EXPECT_EQ(t.gauss.Text(), "YDHT");
  EXPECT_FALSE(t.form.InsertMode());
}

TEST_F(DialogFormTest, KeyTranslationSeesKeysFirst) {
  TypesForm t;
  // Enter on a field acts as Tab; Left on a button as Shift-Tab.
  t.form.SetKeyTranslation([&](DialogForm& form, KeyCode key) {
    const bool on_button = form.Focus() >= 2;
    if (key == keys::kEnter && !on_button) return keys::kTab;
    if (key == keys::kLeft && on_button) return keys::kShiftTab;
    if (key == 'q') return keys::kNone;  // dropped
    return key;
  });
  // The q is dropped. Two Enters act as Tabs and lead to Save, Left goes back to the Gauss field,
  // and "!" is added at the end of its text.
  terminal.AddText("q");
  terminal.AddKeys({keys::kEnter, keys::kEnter, keys::kLeft});
  terminal.AddText("!");
  terminal.AddKey(keys::kAltS);
  EXPECT_EQ(t.form.Run(console), kSave);
  EXPECT_EQ(t.zel.Text(), ".ZVN .ZDM");
  EXPECT_EQ(t.gauss.Text(), ".DHT!");
}

TEST_F(DialogFormTest, ControlHooksEndKeysAndFocusHook) {
  TypesForm t;
  int right_clicks = 0;
  // Returning true tells the form that the key is used up; false leaves it to the normal handling.
  // End(99) makes Run return 99.
  t.gauss.SetKeyHook([&](DialogForm& form, KeyCode key) {
    if (key == keys::kAltV || key == keys::kRightClick) {
      ++right_clicks;
      t.gauss.SetText("PICKED");
      return true;
    }
    if (key == keys::kF9) {
      form.End(99);
      return true;
    }
    return false;
  });
  int focus_calls = 0;
  t.form.SetFocusHook([&](DialogForm&) { ++focus_calls; });
  t.form.AddEndKey(keys::kF1, 42);
  terminal.AddKey(keys::kAltV);                  // the zel field has no hook: nothing
  // The click first moves the focus to the Gauss field, and then that field's hook gets the key.
  // This is why the focus hook runs a second time.
  terminal.AddClick(25, 10, keys::kRightClick);  // gauss field
  terminal.AddKey(keys::kF9);
  EXPECT_EQ(t.form.Run(console), 99);
  EXPECT_EQ(right_clicks, 1);
  EXPECT_EQ(t.gauss.Text(), "PICKED");
  EXPECT_EQ(t.zel.Text(), ".ZVN .ZDM");
  EXPECT_EQ(focus_calls, 2);  // at the start and on the click
  terminal.AddKey(keys::kF1);
  EXPECT_EQ(t.form.Run(console), 42);
}

TEST_F(DialogFormTest, RunAgainKeepsTheControlsAndTheFocus) {
  TypesForm t;
  terminal.AddKeys({keys::kTab});
  terminal.AddText("Z");
  terminal.AddKey(keys::kAltS);
  EXPECT_EQ(t.form.Run(console), kSave);
  // The hot key took the focus away from the Gauss field, so this "2" does not reach it. After
  // SetFocus the next one lands behind the Z.
  terminal.AddText("2");
  terminal.AddKey(keys::kAltC);
  EXPECT_EQ(t.form.Run(console), kCancel);
  EXPECT_EQ(t.gauss.Text(), ".DHTZ");  // the focus went to the Cancel button
  t.form.SetFocus(t.gauss);
  terminal.AddText("2");
  terminal.AddKey(keys::kAltC);
  t.form.Run(console);
  EXPECT_EQ(t.gauss.Text(), ".DHTZ2");
}

TEST_F(DialogFormTest, ClicksFocusAndPress) {
  TypesForm t;
  // The field starts at column 21, so column 22 puts the cursor on the D, and "*" is inserted
  // before it.
  terminal.AddClick(22, 10);  // into the gauss field, second character
  terminal.AddText("*");
  terminal.AddClick(55, 16);  // Cancel
  EXPECT_EQ(t.form.Run(console), kCancel);
  EXPECT_EQ(t.gauss.Text(), ".*DHT");
}

TEST_F(DialogFormTest, PutsBackTheScreenRow25AndTheCursor) {
  Screen& screen = console.screen();
  // Every row gets its own letter, from 'b' on row 1 to 'z' on row 25, so a row put back in the
  // wrong place is noticed too.
  for (int row = 1; row <= kScreenRows; ++row)
    screen.WriteChar(1, row, 0x17, static_cast<std::uint8_t>('a' + row), 80);
  screen.SetCursor(5, 5);
  screen.SetCursorShape(CursorShape::kHidden);
  const std::vector<Cell> before = screen.Cells();
  TypesForm t;
  terminal.AddKey(keys::kAltC);
  t.form.Run(console);
  EXPECT_TRUE(screen.Cells() == before);
  EXPECT_EQ(screen.CursorColumn(), 5);
  EXPECT_EQ(screen.GetCursorShape(), CursorShape::kHidden);
}

TEST_F(DialogFormTest, F5MovesAMovableWindow) {
  DialogForm form(10, 5, 40, 12, "NOTE");
  TextField& field = form.Add<TextField>(2, 2, "", 20, 20);
  form.SetMovable(true);
  // F5 starts the move, the arrows shift the window from (10, 5) to (11, 7), and Enter ends it.
  // Only then do keys reach the field again.
  terminal.AddKeys({keys::kF5, keys::kDown, keys::kDown, keys::kRight, keys::kEnter});
  terminal.AddText("a");
  form.Run(console);
  EXPECT_EQ(form.Top(), 7);
  EXPECT_EQ(form.Left(), 11);
  EXPECT_EQ(field.Text(), "a");
  EXPECT_NE(Row(7).find(" NOTE "), std::string::npos) << terminal.Dump();
  EXPECT_EQ(Row(5).find(" NOTE "), std::string::npos);
}

TEST_F(DialogFormTest, StaticTextIsSkippedByTab) {
  DialogForm form(1, 2, 80, 24, "");
  form.Add<StaticText>(2, 1, "~File Name:~ CASES.ZDM");
  DialogButton& ok = form.Add<DialogButton>(2, 3, "   ~O~k   ", keys::kAltO, 3);
  form.Add<StaticText>(2, 5, "more");
  form.Add<DialogButton>(20, 3, " ~C~ancel ", keys::kAltC, 4);
  // The focus starts on Ok, and two Tabs go to Cancel and back. If the static texts were stops as
  // well, Enter would not end the form with 3.
  terminal.AddKeys({keys::kTab, keys::kTab, keys::kEnter});
  EXPECT_EQ(form.Run(console), 3);
  EXPECT_EQ(form.Focus(), form.IndexOf(ok));
  EXPECT_EQ(Text(3, 3, 10), "File Name:");
  EXPECT_EQ(AttrAt(3, 3), DialogColours(false).highlight);
}

}  // namespace
}  // namespace zel

namespace zel {
namespace {

TEST_F(DialogFormTest, FullScreenFormKeepsTheCallersBackground) {
  Screen& screen = console.screen();
  screen.Fill(1, 1, 80, 25, 0x17, 176);
  DialogForm form(1, 2, 80, 24, " SELECT CONFIGURATIONS TO MINIMIZE ");
  form.SetDrawWindow(false);
  form.Add<DialogButton>(30, 10, "   ~O~k   ", keys::kAltO, 3);
  form.Run(console);
  EXPECT_EQ(CharAt(5, 5), 176);
  EXPECT_EQ(Row(2).find("SELECT"), std::string::npos);
  EXPECT_EQ(Text(31, 12, 8), "   Ok   ");
  // The button covers columns 31 to 38, so column 39 shows that nothing is drawn beside it.
  EXPECT_EQ(CharAt(39, 12), 176);
}

TEST_F(DialogFormTest, IdleProcedureRunsWhileTheFormWaits) {
  int idle_calls = 0;
  console.keyboard().SetIdleProcedure([&] { ++idle_calls; });
  TypesForm t;
  terminal.AddKeys({keys::kTab, keys::kTab, keys::kAltC});
  t.form.Run(console);
  // The number of idle calls per wait is not fixed, so only a minimum of one for each of the three
  // keys is required.
  EXPECT_GE(idle_calls, 3);
}

TEST_F(DialogFormTest, NoHintsWhenTheHintColumnIsZero) {
  Screen& screen = console.screen();
  screen.Write(1, 25, 0x07, "status line of the caller");
  TypesForm t;
  // The controls still have their hints; column 0 alone keeps them off row 25.
  t.form.SetHintColumn(0);
  t.form.Run(console);
  EXPECT_EQ(Text(1, 25, 25), "status line of the caller");
}

}  // namespace
}  // namespace zel

namespace zel {
namespace {

TEST_F(DialogFormTest, TheSecondHalfOfADoubleClickOnAnotherWindowDoesNothing) {
  TypesForm t;
  // The first click closed the window before; only the double-click code arrives here.
  terminal.AddClick(55, 16, keys::kDoubleClick);  // on Cancel
  terminal.AddKey(keys::kAltS);
  // The click comes before Alt-S, so kSave shows that it did not press Cancel.
  EXPECT_EQ(t.form.Run(console), kSave);
}

}  // namespace
}  // namespace zel
