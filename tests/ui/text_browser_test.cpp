// The text browser on the scripted terminal: the dialog, browsing, and a missing file.
#include "ui/text_browser.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "system/memory.h"
#include "terminal/console.h"
#include "terminal/scripted_terminal.h"

namespace zel {
namespace {

namespace fs = std::filesystem;

// Drives BrowseTextFile with scripted keys and checks both what the user saw and what is left
// behind. SetUp writes a 50-line listing, makes it the window's output name and saves a patterned
// screen in before_. After a call, Shown and Row still give the last dialog, box or browser
// picture, while console_.screen() must already equal before_. The members depend on each other in
// declaration order: the console needs the terminal, and the window needs the console.
class BrowserTest : public ::testing::Test {
 protected:
  // Each test gets a folder of its own name, emptied first, so files of other tests or earlier
  // runs cannot change a result.
  void SetUp() override {
    dir_ = fs::path(ZEL_BINARY_DIR) / "test_tmp" / "text_browser" /
           ::testing::UnitTest::GetInstance()->current_test_info()->name();
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    std::ofstream out(Path("LISTING.OUT"));
    for (int k = 1; k <= 50; ++k) {
      out << "listing line " << k << (k == 3 ? std::string(100, '=') + "END" : "") << "\n";
    }
    window_.SetOutputName(Path("LISTING.OUT"));
    console_.screen().Fill(1, 1, 80, 25, 0x17, '.');
    before_ = console_.screen().SaveAll();
  }
  std::string Path(const std::string& name) const { return (dir_ / name).string(); }
  std::string Shown() const { return terminal_.Dump(); }

  fs::path dir_;
  ScriptedTerminal terminal_;
  Console console_{terminal_};
  OutputWindow window_{console_};
  SavedArea before_;
};

TEST_F(BrowserTest, TheDialogProposesTheWindowsOutputName) {
  BrowseTextFile(window_, 3, 4, 75, 21);  // nothing typed: shown, then Esc
  EXPECT_NE(Shown().find("Browse Text File"), std::string::npos);
  EXPECT_NE(Shown().find("File:"), std::string::npos);
  EXPECT_NE(terminal_.Row(25).find("Name of the File to View"), std::string::npos);
  // The field shows the end of the long name: its last characters are visible.
  EXPECT_NE(Shown().find("LISTING.OUT"), std::string::npos);
  EXPECT_EQ(console_.screen().SaveAll().cells, before_.cells);
}

TEST_F(BrowserTest, OkOpensTheFileInTheRectangleAndTheKeysMoveThroughIt) {
  terminal_.AddKey(keys::kAltO);
  terminal_.AddKeys({keys::kDown, keys::kDown});
  BrowseTextFile(window_, 3, 4, 75, 21);  // the script runs out in the browser: Esc
  EXPECT_NE(terminal_.Row(5).find("listing line 3"), std::string::npos);
  EXPECT_NE(terminal_.Row(4).find("LISTING.OUT"), std::string::npos);
  std::string status = "To View: ";
  status += "\x18\x19\x1a\x1b";
  status += " Home End PgUp PgDn Ctrl-PgUp Ctrl-PgDn.  To Quit: Esc or Click ";
  status += static_cast<char>(254);
  // substr(1) starts at screen column 2, since the string counts from 0.
  EXPECT_EQ(terminal_.Row(25).substr(1, status.size()), status);
  EXPECT_EQ(console_.screen().SaveAll().cells, before_.cells);
}

TEST_F(BrowserTest, AMissingFileGivesTheFileErrorBox) {
  window_.SetOutputName(Path("NOT_THERE.OUT"));
  terminal_.AddKey(keys::kAltO);
  BrowseTextFile(window_, 3, 4, 75, 21);  // the box closes when the script runs out
  EXPECT_NE(Shown().find("File Error"), std::string::npos);
  EXPECT_NE(Shown().find("    Cannot Find File.    "), std::string::npos);

  window_.SetOutputName(dir_.string());  // a directory cannot be browsed either
  terminal_.AddKey(keys::kAltO);
  BrowseTextFile(window_, 3, 4, 75, 21);
  EXPECT_NE(Shown().find("    Cannot Find File.    "), std::string::npos);
  EXPECT_EQ(console_.screen().SaveAll().cells, before_.cells);
}

TEST_F(BrowserTest, AFileTooLargeForMemoryGivesTheMemoryBox) {
  {
    // The inner block closes the stream, so the whole file is written before the browser reads it.
    std::ofstream out(Path("LARGE.OUT"));
    out << std::string(100000, 'x') << "\n";
  }
  window_.SetOutputName(Path("LARGE.OUT"));
  terminal_.AddKey(keys::kAltO);
  {
    // 100,000 characters and a newline are about twice the 50,000 allowed here, so loading has to
    // fail.
    ScopedMemoryBudget budget(50000);
    BrowseTextFile(window_, 3, 4, 75, 21);
  }
  EXPECT_NE(Shown().find("File Error"), std::string::npos);
  EXPECT_NE(Shown().find(" Insufficient Memory to Load File. "), std::string::npos);
  EXPECT_EQ(Shown().find("To Quit: Esc"), std::string::npos);  // no browser
  EXPECT_EQ(console_.screen().SaveAll().cells, before_.cells);
}

TEST_F(BrowserTest, CancelOrAnEmptyNameShowsNothing) {
  terminal_.AddKey(keys::kAltC);
  BrowseTextFile(window_, 3, 4, 75, 21);
  // Alt-C is the only key scripted so far, so a box or browser that waited for another would raise
  // this count.
  EXPECT_EQ(terminal_.ReadsPastEnd(), 0);
  window_.SetOutputName("");
  terminal_.AddKey(keys::kAltO);
  BrowseTextFile(window_, 3, 4, 75, 21);
  EXPECT_EQ(terminal_.ReadsPastEnd(), 0);  // no box and no browser waited for a key
  EXPECT_EQ(Shown().find("Cannot Find File"), std::string::npos);
}

}  // namespace
}  // namespace zel
