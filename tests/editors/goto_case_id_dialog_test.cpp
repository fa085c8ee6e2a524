// The GOTO CASEID dialog: what it shows, Ok taking the CaseID and the three choices, Cancel
// and Esc keeping them, and the order of its controls.
#include "editors/goto_case_id_dialog.h"

#include <gtest/gtest.h>

#include "support/screen_test.h"

namespace zel {
namespace {

class GotoCaseIdDialogTest : public ScreenTest {
 protected:
  int Run() { return dialog.Run(console, state); }
  GotoCaseIdDialog dialog;
  CaseIdSearchState state;
};

TEST_F(GotoCaseIdDialogTest, OkTakesTheFieldAndTheChoices) {
  Type("ab12");
  Keys({keys::kAltS, keys::kAltB, keys::kAltP, keys::kAltO});
  EXPECT_EQ(Run(), kGotoCaseIdOk);
  EXPECT_EQ(state.last_case_id, "ab12");
  EXPECT_EQ(state.settings.case_rule, CaseRule::kSensitive);
  EXPECT_EQ(state.settings.direction, SearchDirection::kBackward);
  EXPECT_EQ(state.settings.match, MatchRule::kPartial);
  ASSERT_FALSE(seen.empty());
  const std::string& first = seen.front();
  EXPECT_NE(first.find("GOTO CASEID"), std::string::npos);
  EXPECT_NE(first.find("CaseID:"), std::string::npos);
  for (const char* text : {"Case:", "Direction:", "Match:", "Ignore", "Sensitive", "Forward",
                           "Backward", "Exact", "Partial", "Ok", "Cancel"}) {
    EXPECT_NE(first.find(text), std::string::npos) << text;
  }
  // The field starts at the dialog's column 17 of row 2: screen column 38, row 8.
  EXPECT_EQ(terminal.Row(8).substr(29, 7), "CaseID:");
}

TEST_F(GotoCaseIdDialogTest, TheFieldHoldsTwelveCharactersAndStartsWithTheLastCaseId) {
  state.last_case_id = "OLD";
  Keys({keys::kEnd});
  Type("0123456789abcdef");
  Keys({keys::kAltO});
  EXPECT_EQ(Run(), kGotoCaseIdOk);
  EXPECT_EQ(state.last_case_id, "OLD012345678");
}

TEST_F(GotoCaseIdDialogTest, CancelAndEscKeepTheStateAndShowTheLastOne) {
  state.last_case_id = "K9";
  state.settings.direction = SearchDirection::kBackward;
  for (const KeyCode ending : {keys::kAltC, keys::kEsc}) {
    Type("zz");
    Keys({keys::kAltF, ending});
    const int result = Run();
    EXPECT_EQ(result, ending == keys::kAltC ? kGotoCaseIdCancel : 0);
    EXPECT_EQ(state.last_case_id, "K9");
    EXPECT_EQ(state.settings.direction, SearchDirection::kBackward);
  }
  EXPECT_TRUE(Saw("K9")) << "the field starts with the last CaseID";
}

TEST_F(GotoCaseIdDialogTest, EnterAndTheArrowsWalkTheControlsInOrder) {
  // Enter leaves the field; Down moves inside the Case group to Sensitive, Space marks it;
  // Right goes to Direction, Down and Space mark Backward; Enter to Match; Enter to Ok;
  // Enter presses it.
  Type("x");
  Keys({keys::kEnter, keys::kDown, ' ', keys::kRight, keys::kDown, ' ', keys::kEnter, keys::kEnter,
        keys::kEnter});
  EXPECT_EQ(Run(), kGotoCaseIdOk);
  EXPECT_EQ(state.settings.case_rule, CaseRule::kSensitive);
  EXPECT_EQ(state.settings.direction, SearchDirection::kBackward);
  EXPECT_EQ(state.settings.match, MatchRule::kExact);
  EXPECT_EQ(state.last_case_id, "x");
}

TEST_F(GotoCaseIdDialogTest, ArrowsMoveInTheFieldTheGroupsAndAcrossTheButtons) {
  // Left moves within the field's text; Down leaves the field for Case, then moves inside the
  // group; Right goes on to Direction, Match and Ok; Down on Ok goes to Cancel and Up back.
  Type("ab");
  Keys({keys::kLeft});
  Type("x");
  Keys({keys::kDown, keys::kDown, ' ', keys::kRight, keys::kRight, keys::kRight, keys::kDown,
        keys::kUp, keys::kEnter});
  EXPECT_EQ(Run(), kGotoCaseIdOk);
  EXPECT_EQ(state.last_case_id, "axb");
  EXPECT_EQ(state.settings.case_rule, CaseRule::kSensitive);
  EXPECT_EQ(state.settings.direction, SearchDirection::kForward);
  EXPECT_EQ(state.settings.match, MatchRule::kExact);
  // Down on Ok reaches Cancel, which Enter presses.
  Keys({keys::kTab, keys::kTab, keys::kTab, keys::kTab, keys::kDown, keys::kEnter});
  state = {};
  EXPECT_EQ(Run(), kGotoCaseIdCancel);
}

}  // namespace
}  // namespace zel
