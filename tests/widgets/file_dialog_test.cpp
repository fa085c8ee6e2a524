// Screen tests of the file and directory dialog on a small directory tree of its own: names,
// masks, directories typed or picked, the lists, Ok and Cancel.
#include "widgets/file_dialog.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "widget_test_fixture.h"

namespace zel {
namespace {

namespace fs = std::filesystem;

// Gives each test a small directory tree and a dialog opened on it. A test queues keys on the
// terminal, calls Run, then checks the result and the last picture drawn. A script that runs out
// ends with Esc, so a test that only wants to look at the screen expects kDismissed.
class FileDialogTest : public WidgetTest {
 protected:
  void SetUp() override {
    // A tree per test: ctest runs the tests side by side.
    root_ = fs::path(ZEL_BINARY_DIR) / "file_dialog_test" /
            ::testing::UnitTest::GetInstance()->current_test_info()->name();
    // A run that was killed never reached TearDown, so leftovers go first; remove_all accepts a
    // path that does not exist.
    fs::remove_all(root_);
    // The directories come before the files: std::ofstream does not create them, and sub/inner.zdm
    // would silently not be written.
    fs::create_directories(root_ / "sub");
    fs::create_directories(root_ / "Other");
    fs::create_directories(root_ / ".hidden_dir");
    // Two visible names in the root match *.ZDM. The file list shows them as cases.zdm, study.ZDM,
    // and the tests that press Down in it count on this order.
    for (const char* name : {"cases.zdm", "CASES.ZVN", "study.ZDM", "notes.txt", ".hidden.zdm",
                             "sub/inner.zdm", "Other/far.dta"})
      std::ofstream(root_ / name) << "x\n";
    // The closing slash lets the tests append a relative name directly, as in root_dir_ +
    // "sub/inner.zdm".
    root_dir_ = root_.string() + "/";
  }
  // GoogleTest calls this after a failed assertion too, so a failing test leaves no tree behind.
  void TearDown() override { fs::remove_all(root_); }

  FileDialog Dialog(const std::string& mask = "*.ZDM") {
    FileDialog dialog(root_dir_, mask);
    dialog.SetHints("Type a File Name, Directory (Ending with /), or Mask (e.g. *.*)",
                    "To Open:  Highlight a File Name and Press <Enter>",
                    "To Change:  Highlight a Drive or Directory and Press <Enter>",
                    "Open the File Highlighted in the Files List",
                    "Return to Log without Opening a File");
    return dialog;
  }

  fs::path root_;
  std::string root_dir_;
};

TEST_F(FileDialogTest, ListsMatchingFilesAndDirectories) {
  FileDialog dialog = Dialog();
  EXPECT_EQ(dialog.Run(console), DialogChoice::kDismissed);  // the script ends with Esc
  EXPECT_NE(Row(3).find(" Select A File "), std::string::npos) << terminal.Dump();
  // Masks match without regard to case; hidden files are not listed.
  EXPECT_GT(FindRow("cases.zdm"), 0);
  EXPECT_GT(FindRow("study.ZDM"), 0);
  EXPECT_EQ(FindRow("CASES.ZVN"), 0);
  EXPECT_EQ(FindRow("notes.txt"), 0);
  // One search covers both .hidden.zdm, which would match the mask, and .hidden_dir.
  EXPECT_EQ(FindRow(".hidden"), 0);
  EXPECT_GT(FindRow("../"), 0);
  EXPECT_GT(FindRow("Other/"), 0);
  EXPECT_GT(FindRow("sub/"), 0);
  EXPECT_GT(FindRow("Directory: "), 0);
  EXPECT_GT(FindRow(root_.filename().string() + "/"), 0);  // long paths show their end
  EXPECT_EQ(Text(18, 5, 5), "*.ZDM");                      // the name field holds the mask
  // Row 25 shows the first hint, the one for the name field, because the focus starts there.
  EXPECT_EQ(Text(3, 25, 20), "Type a File Name, Di");
}

// Ctrl-Y empties the name field before the text is typed. A name that differs only in case comes
// back as spelt on disk (STUDY.zdm gives study.ZDM), and a name that does not exist is accepted as
// typed, so callers must check for the file themselves.
TEST_F(FileDialogTest, ChoosingAFile) {
  struct Case {
    const char* name;
    std::vector<KeyCode> keys;
    std::string typed;
    std::string path;
  };
  const Case cases[] = {
      {"typed name", {keys::CtrlKey('y')}, "study.ZDM", "study.ZDM"},
      {"typed name in another case", {keys::CtrlKey('y')}, "STUDY.zdm", "study.ZDM"},
      {"a name that does not exist", {keys::CtrlKey('y')}, "missing.zdm", "missing.zdm"},
      {"a path into a subdirectory", {keys::CtrlKey('y')}, "sub/inner.zdm", "sub/inner.zdm"},
  };
  for (const Case& c : cases) {
    // Each case gets a new terminal and console, so unread keys cannot leak into the next one. The
    // terminal is declared first because the console is built on it and must be destroyed before
    // it.
    ScriptedTerminal script;
    Console run(script);
    script.AddKeys(c.keys);
    script.AddText(c.typed);
    script.AddKey(keys::kEnter);
    FileDialog dialog = Dialog();
    EXPECT_EQ(dialog.Run(run), DialogChoice::kAccepted) << c.name;
    EXPECT_EQ(dialog.Path(), root_dir_ + c.path) << c.name;
    // The run must end on the scripted Enter, not on the Esc that follows a script that has run
    // out.
    EXPECT_FALSE(script.Exhausted()) << c.name;
  }
}

// Here no Ctrl-Y is sent: the first character typed has to clear what the field proposes. In the
// second case the field holds study.ZDM after Down, so appending would give study.ZDMcases.zdm and
// the path check would fail.
TEST_F(FileDialogTest, ANameTypedAtOnceReplacesTheMask) {
  struct Case {
    const char* name;
    std::vector<KeyCode> before;
    std::string typed;
    std::string path;
  };
  const Case cases[] = {
      {"straight away", {}, "study.ZDM", "study.ZDM"},
      // The file list shows its highlighted name in the field: typing replaces that too.
      {"after walking the file list",
       {keys::kTab, keys::kDown, keys::kShiftTab},
       "cases.zdm",
       "cases.zdm"},
      // After a mask was entered, the field holds it as a proposal again.
      {"after entering a mask", {'*', '.', '*', keys::kEnter}, "notes.txt", "notes.txt"},
  };
  for (const Case& c : cases) {
    ScriptedTerminal script;
    Console run(script);
    script.AddKeys(c.before);
    script.AddText(c.typed);
    script.AddKey(keys::kEnter);
    FileDialog dialog = Dialog();
    EXPECT_EQ(dialog.Run(run), DialogChoice::kAccepted) << c.name;
    EXPECT_EQ(dialog.Path(), root_dir_ + c.path) << c.name;
  }
  // Going to the end first edits the mask as before: "*.ZDM" + "X" lists nothing new.
  FileDialog dialog = Dialog();
  // End turns the proposal into text to edit: three Backspaces leave "*.", and "vn" makes it
  // "*.vn". Entering a mask keeps the dialog open, so the run ends with the Esc after the script.
  terminal.AddKeys(
      {keys::kEnd, keys::kBackspace, keys::kBackspace, keys::kBackspace, 'v', 'n', keys::kEnter});
  EXPECT_EQ(dialog.Run(console), DialogChoice::kDismissed);
  EXPECT_EQ(dialog.Mask(), "*.vn");
}

TEST_F(FileDialogTest, FileListEnterAndOkButton) {
  {
    FileDialog dialog = Dialog();
    // Tab goes from the name field to the file list, and one Down moves from cases.zdm to
    // study.ZDM.
    terminal.AddKeys({keys::kTab, keys::kDown, keys::kEnter});
    EXPECT_EQ(dialog.Run(console), DialogChoice::kAccepted);
    EXPECT_EQ(dialog.Path(), root_dir_ + "study.ZDM");
    EXPECT_EQ(dialog.Directory(), root_dir_);
    EXPECT_EQ(dialog.FileName(), "study.ZDM");
    // The mask outlives the choice, although the name field was last used for a file name.
    EXPECT_EQ(dialog.Mask(), "*.ZDM");
  }
  {
    // Moving through the list puts the name in the field; Ok takes it.
    FileDialog dialog = Dialog();
    // Alt-O works while the focus is still in the file list.
    terminal.AddKeys({keys::kTab, keys::kDown, keys::kAltO});
    EXPECT_EQ(dialog.Run(console), DialogChoice::kAccepted);
    EXPECT_EQ(dialog.FileName(), "study.ZDM");
  }
}

// The mask has to survive the change of directory: far.dta does not match *.ZDM, so seeing it
// proves that both entries took effect.
TEST_F(FileDialogTest, MasksAndDirectoriesTyped) {
  FileDialog dialog = Dialog();
  terminal.AddKey(keys::CtrlKey('y'));
  terminal.AddText("*.*");
  terminal.AddKey(keys::kEnter);
  terminal.AddKey(keys::CtrlKey('y'));
  terminal.AddText("Other/");
  terminal.AddKey(keys::kEnter);
  EXPECT_EQ(dialog.Run(console), DialogChoice::kDismissed);
  EXPECT_EQ(dialog.Mask(), "*.*");
  EXPECT_GT(FindRow("far.dta"), 0) << terminal.Dump();
  EXPECT_GT(FindRow(root_.filename().string() + "/Other/"), 0);
  // Once a directory is entered, the field shows the mask again and not the text "Other/".
  EXPECT_EQ(Text(18, 5, 3), "*.*");
}

TEST_F(FileDialogTest, DirectoryListChangesDirectory) {
  FileDialog dialog = Dialog();
  // Directories: ../, Other/, sub/
  terminal.AddKeys({keys::kTab, keys::kTab, keys::kDown, keys::kDown, keys::kEnter});
  // The focus is still in the directory list, so Shift-Tab steps back to the files, where
  // inner.zdm is the first and only match.
  terminal.AddKeys({keys::kShiftTab, keys::kEnter});
  EXPECT_EQ(dialog.Run(console), DialogChoice::kAccepted);
  EXPECT_EQ(dialog.Path(), root_dir_ + "sub/inner.zdm");
}

TEST_F(FileDialogTest, UpAndBackWithDotDot) {
  FileDialog dialog = Dialog();
  terminal.AddKey(keys::CtrlKey('y'));
  terminal.AddText("sub/");
  terminal.AddKey(keys::kEnter);
  terminal.AddKey(keys::CtrlKey('y'));
  terminal.AddText("../");
  terminal.AddKey(keys::kEnter);
  EXPECT_EQ(dialog.Run(console), DialogChoice::kDismissed);
  // cases.zdm exists only in the root, so its row shows that "../" undid "sub/".
  EXPECT_GT(FindRow("cases.zdm"), 0) << terminal.Dump();
  EXPECT_EQ(dialog.Mask(), "*.ZDM");
}

// A missing directory is refused alone and in front of a mask: one beep for each Enter, and the
// old listing stays.
TEST_F(FileDialogTest, BadDirectoryBeepsAndStays) {
  FileDialog dialog = Dialog();
  terminal.AddKey(keys::CtrlKey('y'));
  terminal.AddText("nowhere/");
  terminal.AddKey(keys::kEnter);
  terminal.AddKey(keys::CtrlKey('y'));
  terminal.AddText("nowhere/*.zdm");
  terminal.AddKey(keys::kEnter);
  EXPECT_EQ(dialog.Run(console), DialogChoice::kDismissed);
  EXPECT_EQ(terminal.BeepCount(), 2);
  EXPECT_GT(FindRow("cases.zdm"), 0);
}

TEST_F(FileDialogTest, CancelAndHelp) {
  int helps = 0;
  FileDialog dialog = Dialog();
  // Help runs inside the dialog, which then goes on reading keys; the Alt-C after F1 relies on
  // that.
  dialog.SetHelp([&](Console&) { ++helps; });
  terminal.AddKeys({keys::kF1, keys::kAltC});
  EXPECT_EQ(dialog.Run(console), DialogChoice::kDismissed);
  EXPECT_EQ(helps, 1);
  // Cancel and Esc give the same result, so only this check shows that Alt-C closed the dialog.
  EXPECT_FALSE(terminal.Exhausted());
}

}  // namespace
}  // namespace zel

namespace zel {
namespace {

TEST_F(FileDialogTest, MissingStartDirectoryAndAbsolutePaths) {
  // Built directly, since Dialog() would start in the existing root. A missing start directory
  // must not stop the dialog from opening.
  FileDialog dialog(root_dir_ + "gone/", "*.ZDM");
  terminal.AddKey(keys::CtrlKey('y'));
  terminal.AddText(root_dir_ + "Other/far.dta");
  terminal.AddKey(keys::kEnter);
  EXPECT_EQ(dialog.Run(console), DialogChoice::kAccepted);
  EXPECT_EQ(dialog.Path(), root_dir_ + "Other/far.dta");
  // The directory part of an absolute path replaces the start directory instead of being added to
  // it.
  EXPECT_EQ(dialog.Directory(), root_dir_ + "Other/");
  EXPECT_EQ(FindRow("cases.zdm"), 0);  // nothing was listed in the missing directory
}

}  // namespace
}  // namespace zel
