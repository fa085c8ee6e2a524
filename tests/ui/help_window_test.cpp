// The help viewer on the scripted terminal, over the help file the build made.
#include "ui/help_window.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "support/scratch_dir.h"
#include "terminal/console.h"
#include "terminal/scripted_terminal.h"
#include "ui/help_file.h"
#include "ui/help_topics.h"

namespace zel {
namespace {

const std::string kBuiltHelpFile = std::string(ZEL_BINARY_DIR) + "/ZEL.HLP";

// The tests compare two pictures: terminal_ still shows the help window or error box after the
// call has returned, while console_.screen() already holds the restored cells. The terminal is
// declared before the console because the console is built on it.
class HelpWindowTest : public ::testing::Test {
 protected:
  // Gives the screen a pattern, a status line and a cursor position and shape of its own, so that
  // a screen merely blanked or a cursor left elsewhere is not taken for a restored one. The
  // picture is saved last, once everything is drawn.
  void SetUp() override {
    console_.screen().Fill(1, 1, 80, 25, 0x17, '.');
    console_.screen().Write(1, 25, 0x71, "status line before help");
    console_.screen().SetCursor(7, 9);
    console_.screen().SetCursorShape(CursorShape::kUnderline);
    before_ = console_.screen().SaveAll();
  }
  // Checks the cells and the cursor separately. The cursor values repeat those of SetUp and must
  // change with them.
  bool ScreenIsBack() const {
    const SavedArea now = console_.screen().SaveAll();
    return now.cells == before_.cells && console_.screen().CursorColumn() == 7 &&
           console_.screen().CursorRow() == 9 &&
           console_.screen().GetCursorShape() == CursorShape::kUnderline;
  }
  std::string Shown() const { return terminal_.Dump(); }

  ScriptedTerminal terminal_;
  Console console_{terminal_};
  SavedArea before_;
};

TEST_F(HelpWindowTest, TheLogTopicOpensInItsWindowAndEscPutsTheScreenBack) {
  // No key is scripted: the terminal's empty script ends the window as Esc would.
  ShowHelp(console_, kBuiltHelpFile, kHelpLog);
  std::vector<std::string> topic;
  ASSERT_TRUE(LoadHelpTopic(kBuiltHelpFile, kHelpLog, topic));
  EXPECT_NE(terminal_.Row(4).find("ZEL Help"), std::string::npos);
  // Row 4 is the frame with the title and row 5 the first line of text. Index 5 of the row string
  // is screen column 6.
  EXPECT_EQ(terminal_.Row(5).substr(5, topic[0].size()), topic[0]);
  EXPECT_EQ(terminal_.Row(6).substr(5, topic[1].size()), topic[1]);
  std::string status = "To View: ";
  // The two arrows and the closing mark are single bytes in the screen's code page, so they are
  // appended as character values.
  status += static_cast<char>(24);
  status += ' ';
  status += static_cast<char>(25);
  status += "  PgUp  PgDn  Home  End.  To Quit: Esc or Click ";
  status += static_cast<char>(254);
  EXPECT_EQ(terminal_.Row(25).substr(3, status.size()), status);
  EXPECT_TRUE(ScreenIsBack());
}

TEST_F(HelpWindowTest, EachScreensTopicStartsWithItsOwnHeading) {
  const std::vector<std::pair<std::uint32_t, std::string>> topics = {
      {kHelpLog, "THE LOG"},
      {kHelpFileSelection, "SELECTING A DATA FILE"},
      {kHelpFileType, "CHOOSING THE FILE TYPE"},
      {kHelpBuildTruthTable, "BUILDING A TRUTH TABLE"},
      {kHelpChooseConfigurations, "SELECTING CONFIGURATIONS TO MINIMIZE"},
      {kHelpStepwiseChart, "THE PRIME IMPLICANT CHART"},
      {kHelpMinimizeByHand, "MINIMIZATION BY HAND"},
      {kHelpFunctionViewer, "MINIMIZED FUNCTION SUMMARY"},
      {kHelpTruthTableEditor, "TRUTH TABLE EDITOR"},
      {kHelpDataMatrixEditor, "DATA MATRIX EDITOR"},
      {kHelpHypothesisEditor, "HYPOTHESIS EDITOR"},
      {kHelpFunctionMap, "MAP OF FUNCTION"},
  };
  // Each heading differs from the one before it, so a picture left from the previous round cannot
  // pass for the next topic.
  for (const auto& [offset, heading] : topics) {
    SCOPED_TRACE(heading);
    ShowHelp(console_, kBuiltHelpFile, offset);
    EXPECT_NE(terminal_.Row(5).find(heading), std::string::npos) << Shown();
  }
}

TEST_F(HelpWindowTest, ScrollingKeysAndTheCloseMark) {
  std::vector<std::string> lines;
  for (int k = 1; k <= 40; ++k) lines.push_back("help line " + std::to_string(k));
  HelpWindow window(console_, lines, HelpColours(false, false));
  terminal_.AddKeys({keys::kDown, keys::kDown, keys::kPgDn});
  terminal_.AddClick(HelpWindow::kLeft + 2, HelpWindow::kTop);  // the close mark
  window.Run();
  EXPECT_EQ(window.FirstShownLine(), 2 + 16);
  EXPECT_NE(terminal_.Row(5).find("help line 19"), std::string::npos);
  EXPECT_EQ(terminal_.ReadsPastEnd(), 0);  // closed by the click, not by running out of keys

  HelpWindow again(console_, lines, HelpColours(false, false));
  terminal_.AddKeys({keys::kEnd, keys::kDown, keys::kEsc});
  again.Run();
  EXPECT_EQ(again.FirstShownLine(), 40 - 16);  // End shows the last page, Down stops there
  terminal_.AddKeys({keys::kHome, keys::kUp, keys::kEsc});
  again.Run();
  EXPECT_EQ(again.FirstShownLine(), 0);
  EXPECT_TRUE(ScreenIsBack());
}

TEST_F(HelpWindowTest, ATopicWithoutLinesShowsAnEmptyWindowThatEscCloses) {
  const testing_support::ScratchDir dir;
  const std::string path = dir.File("EMPTY.HLP");
  {
    // The inner block closes the stream, so both bytes are on file before ShowHelp reads them.
    std::ofstream out(path, std::ios::binary);
    // The length is given because a string beginning with a zero byte would otherwise count as
    // empty. Two zero bytes are a topic of no lines.
    out.write("\0\0", 2);
  }
  terminal_.AddKey(keys::kEsc);
  ShowHelp(console_, path, 0);
  EXPECT_NE(terminal_.Row(4).find("ZEL Help"), std::string::npos);
  // The background was filled with dots, so 60 blanks show that the window cleared its text area.
  EXPECT_EQ(terminal_.Row(5).substr(5, 60), std::string(60, ' '));
  EXPECT_TRUE(ScreenIsBack());
}

// The missing file is tried twice in a row to show that the message is not given just once. The
// text names ZEL.HLP whichever path was passed.
TEST_F(HelpWindowTest, AMissingOrDamagedHelpFileGivesTheErrorBoxEveryTime) {
  const testing_support::ScratchDir dir;
  const std::string damaged = dir.File("DAMAGED.HLP");
  {
    std::ofstream out(damaged, std::ios::binary);
    out.write("\x05\x00", 2);  // five lines announced, none there
  }
  const std::vector<std::pair<std::string, std::uint32_t>> cases = {
      {dir.File("NO_SUCH.HLP"), 0},
      {dir.File("NO_SUCH.HLP"), 0},
      {damaged, 0},
      {kBuiltHelpFile, 10'000'000},  // beyond the end
  };
  for (const auto& [path, offset] : cases) {
    SCOPED_TRACE(path);
    // Alt-O presses the Ok button of the error box; every round needs a key of its own.
    terminal_.AddKey(keys::kAltO);
    ShowHelp(console_, path, offset);
    const std::string shown = Shown();
    EXPECT_NE(shown.find("Error"), std::string::npos);
    EXPECT_NE(shown.find(" Cannot Find Help File ZEL.HLP. "), std::string::npos) << shown;
    EXPECT_NE(shown.find(" Please check the Documentation "), std::string::npos);
    EXPECT_NE(shown.find(" to find out how to Install the "), std::string::npos);
    EXPECT_NE(shown.find(" ZEL Help System."), std::string::npos);
    EXPECT_EQ(terminal_.Row(4).find("ZEL Help"), std::string::npos);  // no help window
    EXPECT_TRUE(ScreenIsBack());
  }
}

// Where file names distinguish upper and lower case, opening zel.HLP exactly as written finds
// nothing. The window title instead of the error box shows that the name was matched regardless of
// case.
TEST_F(HelpWindowTest, TheHelpFileIsFoundWhateverTheCaseOfItsName) {
  // The program's own name gives zel.HLP; the build writes ZEL.HLP.
  ShowHelp(console_, std::string(ZEL_BINARY_DIR) + "/zel.HLP", kHelpLog);
  EXPECT_NE(terminal_.Row(4).find("ZEL Help"), std::string::npos);
}

// The values are text attributes with the background in the high four bits and the foreground in
// the low four: 0x6F is colour 15 on 6, and 0x70 is 0 on 7. The first argument selects monochrome,
// and the second then swaps light and dark.
TEST(HelpColoursTest, ColourMonochromeAndReverseSets) {
  const WidgetColours colour = HelpColours(false, false);
  EXPECT_EQ(colour.frame, 0x6F);
  EXPECT_EQ(colour.title, 0x6E);
  EXPECT_EQ(colour.body, 0x6F);
  EXPECT_EQ(colour.highlight, 0x6B);
  const WidgetColours mono = HelpColours(true, false);
  EXPECT_EQ(mono.frame, 15);
  EXPECT_EQ(mono.title, 7);
  EXPECT_EQ(mono.body, 15);
  const WidgetColours reverse = HelpColours(true, true);
  EXPECT_EQ(reverse.body, 0x70);
  EXPECT_EQ(reverse.frame, 0x70);
}

}  // namespace
}  // namespace zel
