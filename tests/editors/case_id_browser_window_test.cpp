// The CaseID browser: title, one line per block, header blocks highlighted, the hint on row
// 25 and the editor's status text afterwards.
#include "editors/case_id_browser_window.h"

#include <gtest/gtest.h>

#include "model/observed_configuration.h"
#include "support/screen_test.h"
#include "widgets/widget_colours.h"

namespace zel {
namespace {

class CaseIdBrowserTest : public ScreenTest {};

TEST_F(CaseIdBrowserTest, ShowsTheBlocksWithHeadersHighlightedUntilEsc) {
  const std::string header = "Configuration: 0110   Covered By: 2 Function Terms";
  const std::string block = MakeCaseIdEntry("ab~c", '1') + "  " + MakeCaseIdEntry("D", '1');
  const CaseIdChainBlocks blocks = {{header, true}, {block, false}};
  console.screen().Fill(1, 25, 80, 25, 0x71);
  Keys({keys::kEsc});
  CaseIdBrowser(console, "01-1", blocks, "Number of Things");
  // The test stops here unless the single Esc gave exactly one snapshot, because the lines below
  // index seen[0].
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_NE(seen[0].find("<CaseIds for 01-1"), std::string::npos);
  // A snapshot uses 81 characters per row, 80 columns and one more between rows, so row 7 starts
  // at 6 * 81 = 486 and row 8 at 567.
  const std::string row7 = seen[0].substr(6 * 81, 80);
  const std::string row8 = seen[0].substr(7 * 81, 80);
  // Offset 8 is column 9: a blank stands there, the text begins in column 10, and another blank
  // follows it. The second test reads its colours at these columns.
  EXPECT_EQ(row7.substr(8, header.size() + 2), " " + header + " ");
  EXPECT_EQ(row8.substr(8, block.size() + 2), " " + block + " ") << "a '~' shows as it is";
  std::string hint =
      "To View: \x18\x19\x1A\x1B Home End PgUp PgDn Ctrl-PgUp Ctrl-PgDn.  To Quit: "
      "Esc or Click \xFE";
  EXPECT_EQ(seen[0].substr(24 * 81 + 1, hint.size()), hint);
  // Afterwards: row 25 holds the editor's status text at column 3.
  EXPECT_EQ(console.screen().ReadRow(25).substr(0, 20), "  Number of Things  ");
}

TEST_F(CaseIdBrowserTest, HeaderTextIsDrawnInTheHighlightColour) {
  const CaseIdChainBlocks blocks = {{"HEADER", true}, {"PLAIN", false}};
  Attribute header_text = 0, header_frame_blank = 0, plain_text = 0;
  // The colours are sampled inside the hook, while the browser is still waiting for its key,
  // because row 25 shows that the screen changes by the time the call returns.
  console.keyboard().AddKeyHook([&](KeyCode&) {
    header_text = console.screen().AttributeAt(10, 7);
    header_frame_blank = console.screen().AttributeAt(9, 7);
    plain_text = console.screen().AttributeAt(10, 8);
    return false;
  });
  Keys({keys::kEsc});
  CaseIdBrowser(console, "1", blocks, "");
  const WidgetColours colours = DialogColours(false);
  EXPECT_EQ(header_text, colours.highlight);
  // The highlight covers the header's text only: the blank before it in column 9 keeps the body
  // colour.
  EXPECT_EQ(header_frame_blank, colours.body);
  EXPECT_EQ(plain_text, colours.body);
}

}  // namespace
}  // namespace zel
