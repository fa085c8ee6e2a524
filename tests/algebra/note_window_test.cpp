// The NOTE window: typing a note, Save, Cancel and Esc, the hints of its fields.
#include "algebra/note_window.h"

#include <gtest/gtest.h>

#include "algebra/note.h"
#include "support/log_screen_test.h"

namespace zel {
namespace {

using testing_support::AddMinimized;
using testing_support::SnapshotTerminal;

class NoteWindowTest : public ::testing::Test {
 protected:
  NoteWindowTest() { AddMinimized(log); }
  void Run() {
    // Help requests are recorded instead of shown, so a test can count them without a help screen
    // taking keys from the script.
    EditNoteWindow(console, log, 1, [this](std::uint32_t topic) { help_topics.push_back(topic); });
  }
  std::vector<std::string> NoteTexts() {
    std::vector<std::string> texts;
    for (const DisplayLine& line : log.display.lines) {
      // The length test comes first because the log has empty lines, for which text[0] and substr
      // would find no prefix. Term lines also begin with two spaces, so the emphasis is what tells
      // note lines from them.
      if (line.text.size() >= 2 &&
          (line.text[0] == kNoteLineStart || line.text.substr(0, 2) == "  ") &&
          line.emphasis == 1) {
        texts.push_back(line.text);
      }
    }
    return texts;
  }
  // Shot k is the screen as it stood just before key k of the script, counted from 0.
  std::string ScreenText(std::size_t shot) {
    std::string all;
    for (int row = 1; row <= 25; ++row) all += terminal.Before(shot).ReadRow(row) + "\n";
    return all;
  }

  // The terminal must be declared before the console, which is built on it; members are
  // constructed in this order and destroyed in reverse.
  SnapshotTerminal terminal;
  Console console{terminal};
  Log log;
  std::vector<std::uint32_t> help_topics;
};

TEST_F(NoteWindowTest, TypedLinesAreSavedIntoTheRecordAndTheLog) {
  terminal.AddText("Data of 1994");
  // The first Enter ends the line and the next two leave two empty lines, which saving folds into
  // one.
  terminal.AddKey(keys::kEnter);
  terminal.AddKey(keys::kEnter);
  terminal.AddKey(keys::kEnter);
  terminal.AddText("second paragraph");
  terminal.AddKey(keys::kAltS);
  Run();
  EXPECT_EQ(NoteTexts(), (std::vector<std::string>{"\r Data of 1994", "  ", "  second paragraph"}));
  // Reading the note back gives the folded text without prefixes, so the second empty line is gone
  // for good.
  EXPECT_EQ(NoteBufferOf(log.Record(1)),
            (std::vector<std::string>{"Data of 1994", "", "second paragraph"}));
  // The window: its title, the memo field and the buttons; row 25 the move hint.
  const std::string shown = ScreenText(0);
  EXPECT_NE(shown.find("NOTE"), std::string::npos) << shown;
  EXPECT_NE(shown.find("  Save  "), std::string::npos) << shown;
  EXPECT_NE(shown.find(" Cancel "), std::string::npos) << shown;
  EXPECT_EQ(terminal.Before(0).ReadText(3, 25, 48),
            "To Move Window: (1) Press F5  (2) Position with ");
}

TEST_F(NoteWindowTest, AFullLineOfSeventyCharactersIsShownWhole) {
  // The differing end characters, 1 + 68 + 1 = 70 in all, show a cut or a scroll at either edge.
  const std::string full = "<" + std::string(68, '=') + ">";
  terminal.AddText(full);
  terminal.AddKey(keys::kAltS);
  Run();
  // The 70 characters are keys 0 to 69, so shot 70 is the screen with the whole line typed.
  const std::string shown = ScreenText(full.size());  // when Alt-S was pressed
  EXPECT_NE(shown.find(full), std::string::npos) << shown;
  EXPECT_EQ(NoteTexts(), std::vector<std::string>{"\r " + full});
}

TEST_F(NoteWindowTest, AnExistingNoteIsLoadedAndCancelOrEscChangeNothing) {
  SaveNote(log, 1, {"kept"});
  const std::vector<std::string> before = NoteTexts();
  terminal.AddText("more ");
  terminal.AddKey(keys::kAltC);
  Run();
  EXPECT_EQ(NoteTexts(), before);
  // Shot 0 precedes any typing, so the text found here was loaded from the record.
  EXPECT_NE(ScreenText(0).find("kept"), std::string::npos);
  terminal.AddText("more ");
  terminal.AddKey(keys::kEsc);
  Run();
  EXPECT_EQ(NoteTexts(), before);
  // Typing at the start of the loaded line and saving.
  terminal.AddText("still ");
  terminal.AddKey(keys::kAltS);
  Run();
  // The cursor starts in front of the loaded text. No "more " appears, so each run loads the saved
  // note and nothing survives from the two abandoned edits.
  EXPECT_EQ(NoteTexts(), std::vector<std::string>{"\r still kept"});
}

TEST_F(NoteWindowTest, TheArrowsMoveBetweenTheButtonsAndEachShowsItsHint) {
  // Tab to Save; Right to Cancel; Down to Help; Up back to Cancel, Left to Save; F1 for help.
  terminal.AddKeys({keys::kTab, keys::kRight, keys::kDown, keys::kUp, keys::kLeft, keys::kF1,
                    keys::kTab, keys::kEnter});
  Run();
  // Shot k shows the effect of key k - 1: Tab is key 0, so the hint for Save is in shot 1.
  EXPECT_EQ(terminal.Before(1).ReadText(3, 25, 40), "Quit the Note Editor, Saving All Changes");
  EXPECT_EQ(terminal.Before(2).ReadText(3, 25, 48),
            "Quit the Note Editor, WITHOUT Saving Any Changes");
  EXPECT_EQ(terminal.Before(3).ReadText(3, 25, 46),
            "Display Instructions for Using the Note Editor");
  EXPECT_EQ(terminal.Before(4).ReadText(3, 25, 48),
            "Quit the Note Editor, WITHOUT Saving Any Changes");
  EXPECT_EQ(terminal.Before(5).ReadText(3, 25, 40), "Quit the Note Editor, Saving All Changes");
  // Only F1 asks for help; merely passing over the Help button with the arrows must not.
  EXPECT_EQ(help_topics.size(), 1u);
  EXPECT_TRUE(NoteTexts().empty());  // Enter on Cancel
}

}  // namespace
}  // namespace zel
