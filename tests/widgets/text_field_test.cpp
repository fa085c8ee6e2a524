// Screen tests of the text field: maximum length, visible width with scrolling, insert and
// overwrite, allowed characters, editing keys.
#include "widgets/text_field.h"

#include <gtest/gtest.h>

#include "widget_test_fixture.h"
#include "widgets/dialog_button.h"
#include "widgets/dialog_form.h"

namespace zel {
namespace {

class TextFieldTest : public WidgetTest {
 protected:
  // A form at columns 11..70, rows 5..10 with one field at dialog column 10, row 2.
  std::string Type(int width, int max_length, const std::string& start,
                   const std::vector<KeyCode>& script, bool insert = true, bool proposal = false) {
    DialogForm form(11, 5, 70, 10, "Test");
    TextField& field = form.Add<TextField>(10, 2, "File:", width, max_length);
    form.Add<DialogButton>(2, 4, "   ~O~k   ", keys::kAltO, 3);
    if (proposal) {
      field.SetProposal(start);
    } else {
      field.SetText(start);
    }
    form.SetInsertMode(insert);
    terminal.AddKeys(script);
    form.Run(console);
    return field.Text();
  }
};

std::vector<KeyCode> Chars(const std::string& text) { return {text.begin(), text.end()}; }

TEST_F(TextFieldTest, EditingKeys) {
  struct Case {
    const char* name;
    std::string start;
    std::vector<KeyCode> keys;
    std::string text;
    bool insert = true;
  };
  const Case cases[] = {
      {"typing appends at the end", "ZEL", Chars(".OUT"), "ZEL.OUT"},
      {"Home then insert", "OUT", {keys::kHome, 'Z', '.'}, "Z.OUT"},
      {"overwrite replaces", "ABCD", {keys::kHome, 'x', 'y'}, "xyCD", false},
      {"overwrite at the end appends", "AB", {'c'}, "ABc", false},
      {"Backspace", "ABCD", {keys::kBackspace, keys::kBackspace}, "AB"},
      {"Backspace at the start does nothing", "AB", {keys::kHome, keys::kBackspace}, "AB"},
      {"Del", "ABCD", {keys::kHome, keys::kDel, keys::kRight, keys::kDel}, "BD"},
      {"Left and Right", "AC", {keys::kLeft, 'B', keys::kRight, 'D'}, "ABCD"},
      {"Ctrl-Left goes back a word", "ONE TWO", {keys::kCtrlLeft, '#'}, "ONE #TWO"},
      {"Ctrl-End deletes to the end", "ONE TWO", {keys::kCtrlLeft, keys::kCtrlEnd}, "ONE "},
      {"Ctrl-Y clears", "ONE TWO", {keys::CtrlKey('y'), 'X'}, "X"},
      {"code page 437 letters", "", {0x84, 0x94}, "\x84\x94"},
  };
  for (const Case& c : cases) EXPECT_EQ(Type(20, 80, c.start, c.keys, c.insert), c.text) << c.name;
}

TEST_F(TextFieldTest, MaximumLengthStopsTyping) {
  EXPECT_EQ(Type(12, 12, "", Chars("CASEID-1234567")), "CASEID-12345");
  EXPECT_EQ(Type(8, 8, "ABCDEFGH", {keys::kHome, 'X'}), "ABCDEFGH");         // full: insert refused
  EXPECT_EQ(Type(8, 8, "ABCDEFGH", {keys::kHome, 'X'}, false), "XBCDEFGH");  // overwrite works
  // A longer preset text is cut to the maximum.
  EXPECT_EQ(Type(8, 8, "ABCDEFGHIJ", {}), "ABCDEFGH");
}

TEST_F(TextFieldTest, VisibleWidthScrollsWithTheCursor) {
  const std::string text = "V1 V2 V3 V4 V5 V6 V7 V8 V9 V10 V11 V12 V13";
  Type(10, 255, text, {});
  // Field at screen column 21, row 7: the end of the text is in view, cursor behind it.
  EXPECT_EQ(Text(21, 7, 10), "1 V12 V13 ");
  EXPECT_EQ(terminal.CursorColumn(), 30);
  EXPECT_EQ(Text(15, 7, 5), "File:");
  Type(10, 255, text, {keys::kHome});
  EXPECT_EQ(Text(21, 7, 10), "V1 V2 V3 V");
  EXPECT_EQ(terminal.CursorColumn(), 21);
}

TEST_F(TextFieldTest, AFullFieldShowsItsWholeText) {
  // Typed to the end, and given back as a preset: both show all eight letters.
  EXPECT_EQ(Type(8, 8, "", Chars("SURVIVED")), "SURVIVED");
  EXPECT_EQ(Text(21, 7, 8), "SURVIVED");
  Type(8, 8, "SURVIVED", {});
  EXPECT_EQ(Text(21, 7, 8), "SURVIVED");
  // A longer maximum than width still scrolls to show the cursor behind the text.
  Type(8, 9, "SURVIVED", {});
  EXPECT_EQ(Text(21, 7, 8), "URVIVED ");
}

TEST_F(TextFieldTest, CursorShapeShowsInsertMode) {
  Type(10, 20, "A", {});
  EXPECT_EQ(terminal.GetCursorShape(), CursorShape::kUnderline);
  Type(10, 20, "A", {keys::kIns});
  EXPECT_EQ(terminal.GetCursorShape(), CursorShape::kBlock);
  // On a button the cursor is hidden.
  Type(10, 20, "A", {keys::kTab});
  EXPECT_EQ(terminal.GetCursorShape(), CursorShape::kHidden);
}

TEST_F(TextFieldTest, TypingOverAProposalReplacesIt) {
  struct Case {
    const char* name;
    std::vector<KeyCode> keys;
    std::string text;
    bool insert = true;
  };
  const Case cases[] = {
      {"the first character replaces the whole proposal", Chars("STRIKES.ZDM"), "STRIKES.ZDM"},
      {"in overwrite mode too", Chars("N"), "N", false},
      {"nothing typed keeps it", {}, "ZEL.OUT"},
      {"Enter keeps it", {keys::kEnter}, "ZEL.OUT"},
      {"leaving and coming back keeps it a proposal", {keys::kTab, keys::kShiftTab, 'N'}, "N"},
      {"End first: typing appends", {keys::kEnd, 'N'}, "ZEL.OUTN"},
      {"Left first: typing inserts",
       {keys::kLeft, keys::kLeft, keys::kLeft, keys::kLeft, '2'},
       "ZEL2.OUT"},
      {"Backspace first: editing as ever", {keys::kBackspace, 'X'}, "ZEL.OUX"},
      {"Home first", {keys::kHome, 'A', '/'}, "A/ZEL.OUT"},
      {"only the first character replaces", Chars("AB"), "AB"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Type(26, 80, "ZEL.OUT", c.keys, c.insert, true), c.text) << c.name;
  }
  // A plain text (the user's own earlier entry) is still added to.
  EXPECT_EQ(Type(26, 80, "ZEL.OUT", Chars("N")), "ZEL.OUTN");
}

TEST_F(TextFieldTest, AClickIntoAProposalMakesItTheUsersText) {
  DialogForm form(11, 5, 70, 10, "Test");
  TextField& field = form.Add<TextField>(10, 2, "File:", 26, 80);
  field.SetProposal("ZEL.OUT");
  // Screen column 21 is the field's first character: the click puts the cursor before it.
  terminal.AddClick(21, 7);
  terminal.AddKey('A');
  form.Run(console);
  EXPECT_EQ(field.Text(), "AZEL.OUT");
  EXPECT_FALSE(field.HoldsProposal());
}

TEST_F(TextFieldTest, AllowedCharactersOnly) {
  DialogForm form(21, 14, 60, 22, "Recode");
  TextField& zero = form.Add<TextField>(20, 2, "0 Configurations:", 1, 1);
  zero.SetAllowedCharacters("01-");
  zero.SetText("0");
  form.SetInsertMode(false);
  terminal.AddKeys({keys::kHome, 'x', '2', ' ', '1'});
  form.Run(console);
  EXPECT_EQ(zero.Text(), "1");
}

}  // namespace
}  // namespace zel
