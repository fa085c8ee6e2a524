// More of the choosing window as a user meets it: the arrows move between fields, row 20
// changes with the focus, and the screen behind comes back.
#include <gtest/gtest.h>

#include "minimize/choose_configurations_dialog.h"
#include "support/function_records.h"
#include "support/screen_test.h"

namespace zel {
namespace {

using testing_support::TruthTableRecord;

class ChooseConfigurationsKeysTest : public ScreenTest {
 protected:
  std::string Row(std::size_t screen, int row) const {
    return seen[screen].substr(static_cast<std::size_t>(row - 1) * 81, 80);
  }
};

TEST_F(ChooseConfigurationsKeysTest, ArrowsMoveBetweenFieldsAndRowTwentyFollows) {
  FunctionRecord record =
      TruthTableRecord(2, {kOutputZero, kOutputOne, kOutputLogical, kOutputOne});
  // Right: to the don't-care list, then to Table; Left back to the list; Right, Right: Ok.
  Keys({keys::kRight, keys::kRight, keys::kLeft, keys::kAltM, '1', keys::kRight, keys::kRight,
        keys::kRight, keys::kEnter});
  EXPECT_EQ(ChooseConfigurations(console, record, record, {}), kOk) << AllSeen();
  EXPECT_EQ(record.minimize_mask, kOutputOne);
  ASSERT_GE(seen.size(), 3u);
  const std::string list_hint = " Use \x19\x18 & Space Bar To Mark/Clear Choice -OR- Press 01L ";
  EXPECT_NE(Row(0, 20).find(list_hint), std::string::npos) << Row(0, 20);
  EXPECT_NE(Row(1, 25).find("These will be part of the Solution ONLY"), std::string::npos);
  // On Table row 20 is a line from column 6 to 74.
  EXPECT_EQ(Row(2, 20).substr(5, 69), std::string(69, '\xC4')) << Row(2, 20);
  EXPECT_EQ(Row(2, 20).find(list_hint), std::string::npos);
  EXPECT_NE(Row(2, 25).find("Show Frequencies for All Configurations in this Truth Table"),
            std::string::npos);
  EXPECT_NE(Row(3, 25).find("These will be part of the Solution ONLY"), std::string::npos);
}

TEST_F(ChooseConfigurationsKeysTest, TheScreenBehindComesBack) {
  for (const KeyCode end : {keys::kEsc, keys::kAltC}) {
    ScriptedTerminal script;
    Console con(script);
    con.screen().Fill(1, 1, 80, 25, 0x1E, 'x');
    const SavedArea before = con.screen().SaveAll();
    script.AddKeys({'1', end});
    FunctionRecord record = TruthTableRecord(1, {kOutputZero, kOutputOne});
    EXPECT_EQ(ChooseConfigurations(con, record, record, {}), kCancelled);
    EXPECT_EQ(con.screen().SaveAll().cells, before.cells);
  }
}

}  // namespace
}  // namespace zel
