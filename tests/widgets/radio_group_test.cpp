// Screen tests of the radio group: drawing, highlight and Space, hot keys, clicks.
#include "widgets/radio_group.h"

#include <gtest/gtest.h>

#include "widget_test_fixture.h"
#include "widgets/dialog_button.h"
#include "widgets/dialog_form.h"
#include "widgets/text_field.h"

namespace zel {
namespace {

// Places radio groups in dialog forms, drives them with scripted keys and clicks, and checks the
// chosen item, the form's result and the drawn cells. Items are numbered from 1 in the order they
// are added. Run returns the number given to the button that ended the form, here this constant.
constexpr int kOk = 3;

// The file-type window: six types, then Ok.
struct TypeWindow {
  TypeWindow() : form(20, 5, 60, 18, "File Type?"), group(form.Add<RadioGroup>(3, 2, "")) {
    const char* texts[] = {"~Z~el", "~G~auss", "~L~otus", "~S~tata", "e~X~port", "s~Y~stat"};
    const KeyCode hot[] = {keys::kAltZ, keys::kAltG, keys::kAltL,
                           keys::kAltS, keys::kAltX, keys::kAltY};
    // The letter between tildes is drawn highlighted. The tildes take up no column, and the key
    // that chooses the item is passed separately.
    for (int i = 0; i < 6; ++i) group.AddItem(texts[i], hot[i]);
    form.Add<DialogButton>(25, 3, "   ~O~k   ", keys::kAltO, kOk);
  }
  // The form must be declared before the group: members are initialised in this order, and the
  // group refers to a control that the form's Add returns.
  DialogForm form;
  RadioGroup& group;
};

class RadioGroupTest : public WidgetTest {};

TEST_F(RadioGroupTest, ChoosingAnItem) {
  struct Case {
    const char* name;
    std::vector<KeyCode> keys;
    int selected;
  };
  const Case cases[] = {
      {"the first is chosen at first", {}, 1},
      // What is highlighted is what is chosen: no Space needed.
      {"Down chooses the item it moves to", {keys::kDown, keys::kDown}, 3},
      {"Up chooses too", {keys::kDown, keys::kDown, keys::kUp}, 2},
      {"Home and End choose", {keys::kEnd}, 6},
      {"Space chooses the highlighted item", {keys::kDown, keys::kDown, keys::kSpace}, 3},
      {"hot key", {keys::kAltX}, 5},
      {"hot key from the button", {keys::kTab, keys::kAltY}, 6},
      {"Up at the top leaves the group", {keys::kUp, keys::kSpace}, 1},
      {"End and Space", {keys::kEnd, keys::kSpace}, 6},
  };
  for (const Case& c : cases) {
    ScriptedTerminal script;
    Console run(script);
    TypeWindow t;
    script.AddKeys(c.keys);
    // Alt-O ends the form from either control, so the result is the same for each case and the
    // choice is what differs.
    script.AddKey(keys::kAltO);
    EXPECT_EQ(t.form.Run(run), kOk) << c.name;
    EXPECT_EQ(t.group.Selected(), c.selected) << c.name;
  }
}

TEST_F(RadioGroupTest, DrawsTheItemsWithTheirMark) {
  TypeWindow t;
  t.group.SetSelected(3);
  terminal.AddKeys({keys::kDown});  // highlight and choice move from Lotus to Stata
  t.form.Run(console);
  // Items from screen row 8 (dialog row 3), column 23.
  EXPECT_EQ(cp437::ToUtf8(Text(23, 8, 10)), " ( ) Zel  ");
  // The screen holds code page 437 bytes, so the text is converted before it is compared with the
  // UTF-8 literals.
  EXPECT_EQ(cp437::ToUtf8(Text(23, 10, 10)), " ( ) Lotus");
  EXPECT_EQ(cp437::ToUtf8(Text(23, 11, 10)), " (•) Stata");
  EXPECT_EQ(AttrAt(25, 11), DialogColours(false).list_bar);  // the highlighted item
  EXPECT_EQ(AttrAt(25, 10), DialogColours(false).body);
  // The item's text starts at column 28, after a blank, the three cells of the mark and another
  // blank. The X is its second letter.
  EXPECT_EQ(AttrAt(29, 12), DialogColours(false).highlight);  // the X of eXport
}

TEST_F(RadioGroupTest, DownFromTheLastItemGoesToTheNextControl) {
  TypeWindow t;
  terminal.AddKeys({keys::kEnd, keys::kDown, keys::kEnter});
  EXPECT_EQ(t.form.Run(console), kOk);
}

TEST_F(RadioGroupTest, ClickChoosesAnItem) {
  TypeWindow t;
  // The group's caption row is 7, even with an empty caption, so items start at row 8 and row 11
  // is the fourth.
  terminal.AddClick(30, 11);  // Stata
  terminal.AddKey(keys::kAltO);
  t.form.Run(console);
  EXPECT_EQ(t.group.Selected(), 4);
}

TEST_F(RadioGroupTest, PlainHotKeysWhenNoFieldTakesCharacters) {
  DialogForm form(20, 5, 60, 14, "Add Logical Configurations");
  RadioGroup& group = form.Add<RadioGroup>(3, 2, "Output Value?");
  group.AddItem("~L~ogical", 'L');
  group.AddItem("~0~", '0');
  group.AddItem("~1~", '1');
  group.AddItem("~-~", '-');
  form.Add<DialogButton>(20, 3, "   ~O~k   ", keys::kAltO, kOk);
  // The key '1' picks the third item: Selected gives the position, not the label.
  terminal.AddKeys({'1', keys::kAltO});
  form.Run(console);
  EXPECT_EQ(group.Selected(), 3);
  EXPECT_EQ(Text(23, 7, 13), "Output Value?");
}

TEST_F(RadioGroupTest, PlainCharactersGoToAFocusedTextField) {
  DialogForm form(20, 5, 60, 14, "GOTO CASEID");
  TextField& field = form.Add<TextField>(17, 2, "CaseID:", 12, 12);
  RadioGroup& group = form.Add<RadioGroup>(3, 4, "Case:");
  group.AddItem("~I~gnore", 'i');
  group.AddItem("~S~ensitive", 's');
  // The field was added first and has the focus, so both letters are typed into it although they
  // are hot keys. After Tab the same 's' chooses the second item.
  terminal.AddText("is");
  terminal.AddKey(keys::kTab);
  terminal.AddText("s");
  form.Run(console);
  EXPECT_EQ(field.Text(), "is");
  EXPECT_EQ(group.Selected(), 2);
}

}  // namespace
}  // namespace zel
