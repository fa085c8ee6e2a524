// Output selection: the items each editor offers, the bits of the marked ones, Cancel and an
// empty choice giving 0, and row 25 put back.
#include "editors/output_selection_dialog.h"

#include <gtest/gtest.h>

#include "support/screen_test.h"

namespace zel {
namespace {

TEST(OfferedOutputItemsTest, EachEditorsItemsInBitOrder) {
  // Puts an item's bit in front of its text, so that one comparison of string lists covers the
  // bits, the wording and the order together.
  const auto texts = [](ListingEditor editor, bool case_ids) {
    std::vector<std::string> all;
    for (const OutputItemChoice& item : OfferedOutputItems(editor, case_ids)) {
      all.push_back(std::to_string(item.bit) + " " + item.text);
    }
    return all;
  };
  EXPECT_EQ(texts(ListingEditor::kFunctionViewer, true),
            (std::vector<std::string>{"1 Function Listing from Log", "2 Table of Frequencies",
                                      "4 CaseIDs Implied by Each Function Term"}));
  EXPECT_EQ(
      texts(ListingEditor::kTruthTableEditor, true),
      (std::vector<std::string>{"1 Source Function Listing from Log", "2 Table of Frequencies",
                                "4 CaseIDs Implied by Each Truth Table Term"}));
  // Without CaseIDs the list shrinks from the three items above to two.
  EXPECT_EQ(texts(ListingEditor::kTruthTableEditor, false).size(), 2u);
  // This editor offers no CaseID item although case_ids is true, and bit 2 stands for a different
  // item than in the other two editors.
  EXPECT_EQ(texts(ListingEditor::kDataMatrixEditor, true),
            (std::vector<std::string>{"1 Source Function Listing from Log", "2 Raw Data Matrix"}));
  // An empty mask is answered like a dismissed dialog; a set bit makes the answer an accepted one.
  EXPECT_EQ(OutputSelectionAnswer(0), DialogChoice::kDismissed);
  EXPECT_EQ(OutputSelectionAnswer(kOutputItemTable), DialogChoice::kAccepted);
}

class OutputSelectionTest : public ScreenTest {
 protected:
  void SetUp() override {
    // Gives row 25 a known content before the dialog opens. The dialog's hints overwrite that row,
    // so a row that is not restored shows up in the comparison afterwards.
    console.screen().Fill(1, 25, 80, 25, 0x71);
    console.screen().Write(3, 25, 0x71, "Editor Status");
  }
  OutputItems Run(ListingEditor editor, bool case_ids) {
    return OutputSelection(console, editor, case_ids);
  }
};

TEST_F(OutputSelectionTest, OkGivesTheMarkedItems) {
  struct Case {
    std::vector<KeyCode> keys;
    bool case_ids;
    OutputItems expected;
  };
  // All items start marked with the cursor on the first, so a space at once clears bit 1: 7 - 1 =
  // 6. After one Down it clears bit 2 instead: 7 - 2 = 5.
  const std::vector<Case> cases = {
      {{keys::kAltO}, true, 7},
      {{keys::kAltO}, false, 3},
      {{' ', keys::kAltO}, true, 6},                                      // the first cleared
      {{keys::kDown, ' ', keys::kAltO}, true, 5},                         // the second cleared
      {{' ', keys::kDown, ' ', keys::kDown, ' ', keys::kAltO}, true, 0},  // none: as Cancel
      {{keys::kAltC}, true, 0},
      {{keys::kEsc}, true, 0},
  };
  for (const Case& c : cases) {
    Keys(c.keys);
    EXPECT_EQ(Run(ListingEditor::kFunctionViewer, c.case_ids), c.expected)
        << "case with " << c.keys.size() << " keys";
    EXPECT_EQ(console.screen().ReadRow(25).substr(0, 16), "  Editor Status ")
        << "row 25 is put back";
  }
}

TEST_F(OutputSelectionTest, ShowsTheListWithItsHintAndTheButtonHints) {
  // The Tabs go from the list to Ok and on to Cancel, so the first three kept screens show the
  // hints of the list, Ok and Cancel in turn.
  Keys({keys::kTab, keys::kTab, keys::kAltC});
  Run(ListingEditor::kFunctionViewer, true);
  ASSERT_GE(seen.size(), 3u);
  EXPECT_NE(seen[0].find("Your Choice"), std::string::npos);
  EXPECT_NE(seen[0].find("Please Select ALL Items to Include in Output"), std::string::npos);
  EXPECT_NE(seen[0].find("CaseIDs Implied by Each Function Term"), std::string::npos);
  // A kept screen has 81 characters per row, the 80 columns and a separator, so row 25 starts at
  // 24 * 81 = 1944.
  EXPECT_EQ(seen[0].substr(24 * 81, 62),
            "  Use \x18 \x19 and the SPACE BAR to Mark/Clear Your Selections     ")
      << "row 25 is cleared, the list's hint at column 3";
  EXPECT_EQ(seen[1].substr(24 * 81 + 2, 23), "Output the Marked Items");
  EXPECT_EQ(seen[2].substr(24 * 81 + 2, 13), "Cancel Output");
  // The buttons at the dialog's columns 10 and 29 of row 7: screen columns 27 and 46, row 13.
  EXPECT_EQ(seen[0].substr(12 * 81 + 26, 10), "   Ok     ");
  EXPECT_EQ(seen[0].substr(12 * 81 + 45, 10), " Cancel   ");
}

// The truth table wording has 40 characters, three more than the function viewer's. With the mark
// and its brackets it takes 44 of the 46 columns between the side frames.
TEST_F(OutputSelectionTest, TheLongestItemStaysInsideTheFrame) {
  Keys({keys::kAltC});
  Run(ListingEditor::kTruthTableEditor, true);
  // Stops the test here when no screen was kept, because the loop indexes seen[0].
  ASSERT_FALSE(seen.empty());
  // The dialog spans columns 17 to 64: its side frames stand on every row between the corners.
  for (int row = 7; row <= 14; ++row) {
    const std::size_t at = static_cast<std::size_t>(row - 1) * 81;
    // 0xBA is the double vertical line of code page 437. Where char is signed, it would compare as
    // -70 without the cast.
    EXPECT_EQ(static_cast<unsigned char>(seen[0][at + 16]), 0xBA) << "left frame, row " << row;
    EXPECT_EQ(static_cast<unsigned char>(seen[0][at + 63]), 0xBA) << "right frame, row " << row;
  }
  EXPECT_NE(seen[0].find("[\xFB] CaseIDs Implied by Each Truth Table Term"), std::string::npos);
}

}  // namespace
}  // namespace zel
