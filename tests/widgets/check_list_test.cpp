// Screen tests of the check list: marking with Space and clicks, item numbers, hot key of
// the title, marks kept between runs.
#include "widgets/check_list.h"

#include <gtest/gtest.h>

#include "widget_test_fixture.h"
#include "widgets/dialog_button.h"
#include "widgets/dialog_form.h"

namespace zel {
namespace {

// Runs a form with two check lists under scripted keys and clicks, then asks the lists which items
// are marked. ChooseForm gives each test a fresh form, and its references into the form stay
// usable after Run returns, so marks can be set before a run and read afterwards. Item positions
// count from 1, apart from the ids given to AddItem.
constexpr int kOk = 3;

struct ChooseForm {
  ChooseForm()
      : form(1, 2, 80, 24, " SELECT CONFIGURATIONS TO MINIMIZE "),
        minimize(form.Add<CheckList>(
            4, 3, "Please Mark ALL of the Configurations that you want to ~M~INIMIZE:")),
        dont_care(form.Add<CheckList>(
            4, 8, "Please Mark Any Additional Configurations to be used as ~D~ON'T CARES:")),
        ok(form.Add<DialogButton>(30, 14, "   ~O~k   ", keys::kAltO, kOk)) {
    minimize.SetHotKey(keys::kAltM);
    dont_care.SetHotKey(keys::kAltD);
    // An id is the list's base plus a character code: '1' gives 500 + 49 = 549 in this list and
    // 649 in the other. The key translation further down rebuilds ids this way from a typed
    // character.
    minimize.AddItem("Configurations with an Output Value of 0", 500 + '0');
    minimize.AddItem("Configurations with an Output Value of 1", 500 + '1');
    dont_care.AddItem("Configurations with an Output Value of 0", 600 + '0');
    dont_care.AddItem("Configurations with an Output Value of 1", 600 + '1');
    dont_care.AddItem("Configurations that Exist Logically, but Not in the Data", 600 + 'L');
  }
  // The form must stay the first member: the references are bound by calls to form.Add, and
  // members are initialised in declaration order.
  DialogForm form;
  CheckList& minimize;
  CheckList& dont_care;
  DialogButton& ok;
};

class CheckListTest : public WidgetTest {};

TEST_F(CheckListTest, SpaceMarksAndClears) {
  ChooseForm t;
  // Down and Space mark item 2. Alt-D and End lead to item 3 of the other list, where three Spaces
  // mark, clear and mark again.
  terminal.AddKeys({keys::kDown, keys::kSpace, keys::kAltD, keys::kEnd, keys::kSpace, keys::kSpace,
                    keys::kSpace, keys::kAltO});
  EXPECT_EQ(t.form.Run(console), kOk);
  EXPECT_FALSE(t.minimize.IsMarked(1));
  EXPECT_TRUE(t.minimize.IsMarked(2));
  EXPECT_FALSE(t.dont_care.IsMarked(1));
  EXPECT_TRUE(t.dont_care.IsMarked(3));
  EXPECT_EQ(t.dont_care.ItemId(3), 600 + 'L');
  EXPECT_EQ(t.dont_care.FindItem(600 + '1'), 2);
  EXPECT_EQ(t.dont_care.FindItem(600 + 'C'), 0);
}

TEST_F(CheckListTest, DrawsMarksAndTheTitle) {
  ChooseForm t;
  t.minimize.SetMarked(2, true);
  t.form.Run(console);
  // Title at screen column 5, row 5; items below it.
  EXPECT_EQ(Text(5, 5, 40), "Please Mark ALL of the Configurations th");
  EXPECT_EQ(cp437::ToUtf8(Text(5, 6, 10)), " [ ] Confi");
  EXPECT_EQ(cp437::ToUtf8(Text(5, 7, 10)), " [√] Confi");
  EXPECT_EQ(AttrAt(6, 6), DialogColours(false).list_bar);
  EXPECT_EQ(AttrAt(6, 7), DialogColours(false).body);
}

TEST_F(CheckListTest, ClickTogglesAndKeyHooksCanToggleByLetter) {
  ChooseForm t;
  // Letters toggle the item of their set in the list with the focus.
  t.form.SetKeyTranslation([&](DialogForm& form, KeyCode key) {
    auto* list = dynamic_cast<CheckList*>(&form.Focused());
    if (list != nullptr && (key == '0' || key == '1' || key == 'l' || key == 'L')) {
      const int base = list == &t.minimize ? 500 : 600;
      // 'l' becomes 'L', so 600 + 76 = 676 finds item 3. In the first list 576 matches nothing,
      // and the key is dropped without a toggle.
      const int item = list->FindItem(base + std::toupper(key));
      if (item != 0) list->Toggle(item);
      return keys::kNone;
    }
    return key;
  });
  terminal.AddKeys({'1', 'L', keys::kTab, 'l', '0'});
  terminal.AddClick(12, 12);  // second item of the don't-care list (screen row 12)
  terminal.AddKey(keys::kAltO);
  t.form.Run(console);
  EXPECT_FALSE(t.minimize.IsMarked(1));
  EXPECT_TRUE(t.minimize.IsMarked(2));
  EXPECT_TRUE(t.dont_care.IsMarked(1));
  EXPECT_TRUE(t.dont_care.IsMarked(2));
  EXPECT_TRUE(t.dont_care.IsMarked(3));
}

TEST_F(CheckListTest, MarksAreKeptWhenTheFormRunsAgain) {
  ChooseForm t;
  terminal.AddKeys({keys::kSpace, keys::kAltO});
  t.form.Run(console);
  terminal.AddKeys({keys::kAltO});
  t.form.Run(console);
  EXPECT_TRUE(t.minimize.IsMarked(1));
}

}  // namespace
}  // namespace zel
