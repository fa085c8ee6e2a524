// The file-type dialog as a user meets it: the fields and buttons, typing, Save, Cancel, Esc,
// and the keys that move between the items.
#include "app/file_types_dialog.h"

#include <gtest/gtest.h>

#include "app/program.h"
#include "data/default_settings.h"
#include "support/scratch_dir.h"
#include "system/binary_file.h"
#include "terminal/scripted_terminal.h"

namespace zel {
namespace {

using testing_support::ScratchDir;

// Runs the dialog on `settings` with the script; the terminal keeps the screen as the dialog
// showed it at its last key.
class FileTypesDialog : public ::testing::Test {
 protected:
  ResultCode Run() {
    Console console(terminal);
    return EditFileTypes(console, settings);
  }
  ScriptedTerminal terminal;
  Settings settings = DefaultSettings();
};

TEST_F(FileTypesDialog, ShowsTheSixListsAndTheButtonsInTheirPlaces) {
  terminal.AddKey(keys::kEsc);
  EXPECT_EQ(Run(), kCancelled);
  // The screen was shown when the first key was read: the dialog is on it.
  const std::string title = terminal.Row(7);
  EXPECT_NE(title.find("Enter File Extensions, Including the ."), std::string::npos)
      << terminal.Dump();
  // Field k on the dialog's row k+1 (screen row 8+k), text at screen column 6+15 = 21.
  EXPECT_EQ(terminal.Shown().ReadText(8, 9, 12), "        ZEL:");
  EXPECT_EQ(terminal.Shown().ReadText(21, 9, 9), ".ZVN .ZDM");
  EXPECT_EQ(terminal.Shown().ReadText(8, 10, 12), "      Gauss:");
  EXPECT_EQ(terminal.Shown().ReadText(21, 10, 4), ".DHT");
  EXPECT_EQ(terminal.Shown().ReadText(8, 11, 12), "  Lotus 123:");
  EXPECT_EQ(terminal.Shown().ReadText(8, 13, 12), "Spss EXPORT:");
  EXPECT_EQ(terminal.Shown().ReadText(21, 14, 4), ".SYS");
  // Buttons on the dialog's row 9 (screen row 16), columns 18 and 46 (screen 24 and 52).
  EXPECT_EQ(terminal.Shown().ReadText(24, 16, 8), "  Save  ");
  EXPECT_EQ(terminal.Shown().ReadText(52, 16, 8), " Cancel ");
  // The first field has the focus and its hint is on row 25 from column 3.
  EXPECT_EQ(terminal.Row(25).substr(2, 36), "ZEL Data Files (Default = .ZVN .ZDM)");
  EXPECT_EQ(terminal.CursorRow(), 9);
  EXPECT_EQ(settings, DefaultSettings());
}

TEST_F(FileTypesDialog, SaveStoresTheListsAsTyped) {
  terminal.AddKey(keys::kDown);  // to Gauss
  terminal.AddKey(keys::kEnd);
  terminal.AddText(" .gss");
  terminal.AddKey(keys::kEnter);  // Enter on a field: the next field (Lotus)
  terminal.AddKey(keys::kEnter);  // Stata
  for (int i = 0; i < 4; ++i) terminal.AddKey(keys::kBackspace);  // emptied
  terminal.AddKey(keys::kAltS);
  EXPECT_EQ(Run(), kOk);
  EXPECT_EQ(settings.Extensions(1), ".ZVN .ZDM");
  EXPECT_EQ(settings.Extensions(2), ".DHT .gss");
  EXPECT_EQ(settings.Extensions(3), ".WKS .WK1");
  EXPECT_EQ(settings.Extensions(4), "");
  EXPECT_EQ(settings.Extensions(6), ".SYS");
  EXPECT_EQ(settings.LastFileMask(), "*.ZDM");
}

TEST_F(FileTypesDialog, CancelAndEscLeaveTheSettingsAlone) {
  for (KeyCode leave : {keys::kAltC, keys::kEsc}) {
    ScriptedTerminal fresh;
    fresh.AddText("XYZ");
    fresh.AddKey(leave);
    Console console(fresh);
    Settings s = DefaultSettings();
    EXPECT_EQ(EditFileTypes(console, s), kCancelled);
    EXPECT_EQ(s, DefaultSettings());
  }
}

TEST_F(FileTypesDialog, UpGoesBackAndArrowsOnButtonsMoveBetweenThem) {
  // Up from the first field wraps to the last item (Cancel); Left on Cancel goes to Save;
  // Enter on Save saves.
  terminal.AddText("A");  // typed into field 1 (insert mode: in front of the cursor)
  terminal.AddKey(keys::kUp);
  terminal.AddKey(keys::kLeft);
  terminal.AddKey(keys::kEnter);
  EXPECT_EQ(Run(), kOk);
  EXPECT_EQ(settings.Extensions(1).find('A') != std::string::npos, true) << settings.Extensions(1);
}

TEST_F(FileTypesDialog, RightOnSaveGoesToCancel) {
  terminal.AddText("Q");
  for (int i = 0; i < 6; ++i) terminal.AddKey(keys::kTab);  // to Save
  terminal.AddKey(keys::kRight);                            // to Cancel
  terminal.AddKey(keys::kEnter);
  EXPECT_EQ(Run(), kCancelled);
  EXPECT_EQ(settings, DefaultSettings());
}

TEST_F(FileTypesDialog, LeftAndRightMoveInAFieldAndInsSwitchesToOverwriting) {
  terminal.AddKey(keys::kLeft);  // in front of the last "M", still in the first field
  terminal.AddKey(keys::kIns);   // overwrite
  terminal.AddText("X");
  terminal.AddKey(keys::kRight);  // at the end: still the first field
  terminal.AddText("Y");
  terminal.AddKey(keys::kAltS);
  EXPECT_EQ(Run(), kOk);
  EXPECT_EQ(settings.Extensions(1), ".ZVN .ZDXY");
  EXPECT_EQ(settings.Extensions(2), ".DHT");
}

TEST_F(FileTypesDialog, TheHintFollowsTheFocus) {
  terminal.AddKey(keys::kShiftTab);  // to Cancel
  terminal.AddKey(keys::kF2);        // a key of nobody: the screen is shown with the hint
  terminal.AddKey(keys::kEsc);
  Console console(terminal);
  std::string hint_row;
  console.keyboard().AddKeyHook([&](KeyCode& key) {
    if (key == keys::kF2) hint_row = terminal.Row(25);
    return false;
  });
  EditFileTypes(console, settings);
  EXPECT_EQ(hint_row.substr(2, 44), "Return to the Log WITHOUT Saving Any Changes");
  EXPECT_EQ(console.screen().ReadRow(25), std::string(80, ' '));  // cleared afterwards
}

TEST(FileTypesInTheProgram, EditsReachTheSettingsFileAtExit) {
  ScratchDir dir;
  ScriptedTerminal terminal;
  terminal.AddKey(keys::kAltY);
  terminal.AddKey(keys::kEnd);
  terminal.AddText(" .TXT");
  terminal.AddKey(keys::kAltS);
  terminal.AddKey(keys::kAltX);
  ProgramOptions options;
  options.program_path = dir.File("zel");
  options.skip_banner_wait = true;
  options.farewell_stream = nullptr;
  StartupState state;
  EXPECT_EQ(RunProgram(terminal, options, state), 0);
  EXPECT_FALSE(terminal.Exhausted());
  Settings stored;
  std::vector<std::uint8_t> bytes;
  ASSERT_EQ(ReadWholeFile(dir.File("zel.DEF"), bytes), kOk);
  ASSERT_EQ(bytes.size(), kSettingsSize);
  std::copy(bytes.begin(), bytes.end(), stored.bytes.begin());
  EXPECT_EQ(stored.Extensions(1), ".ZVN .ZDM .TXT");
}

}  // namespace
}  // namespace zel

namespace zel {
namespace {

// Caps Lock and Num Lock go on as the dialog opens; the screen is kept as it was shown when
// the script reached a marker key (F2, which nobody uses).
class SnapshotTerminal : public ScriptedTerminal {
 public:
  bool Poll(InputEvent& event, int timeout_ms) override {
    bool got = ScriptedTerminal::Poll(event, timeout_ms);
    if (got && event.key == keys::kAltY) SetShiftState(kShiftStateCapsLock | kShiftStateNumLock);
    if (got && event.key == keys::kF2) snapshot = Shown();
    return got;
  }
  Screen snapshot;
};

TEST(FileTypesInTheProgram, LockIndicatorsUpdateWhileTheDialogWaits) {
  ScratchDir dir;
  SnapshotTerminal terminal;
  terminal.AddKeys({keys::kAltY, keys::kF2, keys::kEsc, keys::kAltX});
  ProgramOptions options;
  options.program_path = dir.File("zel");
  options.skip_banner_wait = true;
  options.farewell_stream = nullptr;
  StartupState state;
  EXPECT_EQ(RunProgram(terminal, options, state), 0);
  EXPECT_NE(terminal.snapshot.ReadRow(7).find("Enter File Extensions"), std::string::npos);
  EXPECT_EQ(terminal.snapshot.ReadText(78, 1, 2), "CN");
}

}  // namespace
}  // namespace zel
