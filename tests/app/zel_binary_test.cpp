// The real zel binary in a real terminal (tmux): start, banner, main screen, Alt-X, the
// farewell on the plain terminal and exit code 0; a terminal that is too small at first.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "support/scratch_dir.h"
#include "support/tmux_session.h"

namespace zel {
namespace {

using testing_support::ColumnOf;
using testing_support::FileContents;
using testing_support::Output;
using testing_support::Quoted;
using testing_support::ScratchDir;
using testing_support::Tmux;
using testing_support::WaitForFile;
using testing_support::ZelInTmux;

TEST_F(ZelInTmux, StartsWithTheBannerAndAltXSaysFarewell) {
  ScratchDir dir;
  Tmux tmux(80, 25, Command(dir), dir.Dir());
  ASSERT_TRUE(tmux.WaitFor("ZEL 3.0")) << tmux.Pane();
  EXPECT_EQ(ColumnOf(tmux.Row(7), "ZEL 3.0"), 12) << tmux.Pane();
  EXPECT_EQ(ColumnOf(tmux.Row(5), "\xE2\x95\x94"), 8) << tmux.Pane();  // the frame's corner
  EXPECT_EQ(ColumnOf(tmux.Row(1), "\xE2\x96\x91"), 1);                 // light shade
  // After the banner, the main screen.
  ASSERT_TRUE(tmux.WaitFor("Alt-X")) << tmux.Pane();
  EXPECT_EQ(tmux.Pane().find("ZEL 3.0"), std::string::npos);
  // The desktop is light grey on blue (PC 0x17): blue is the terminal's colour 4, not 1.
  const std::string coloured = tmux.ColouredPane();
  EXPECT_NE(coloured.find("44m"), std::string::npos) << coloured.substr(0, 400);
  EXPECT_EQ(coloured.find("41m"), std::string::npos);
  tmux.Keys("M-x");
  ASSERT_TRUE(WaitForFile(dir.File("exit.txt"))) << tmux.Pane();
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  EXPECT_EQ(FileContents(dir.File("exit.txt")), "EXIT=0\n");
  EXPECT_TRUE(tmux.WaitFor("Thank You for Using ZEL...")) << tmux.Pane();
  std::ifstream settings(dir.File("ZEL.DEF"), std::ios::binary | std::ios::ate);
  EXPECT_EQ(static_cast<long>(settings.tellg()), 660);
}

TEST_F(ZelInTmux, FileTypeEditsTypedAtTheTerminalAreSavedAtExit) {
  ScratchDir dir;
  Tmux tmux(80, 25, Command(dir), dir.Dir());
  ASSERT_TRUE(tmux.WaitFor("Alt-X", 15)) << tmux.Pane();
  tmux.Keys("M-y");
  ASSERT_TRUE(tmux.WaitFor("Enter File Extensions, Including the .")) << tmux.Pane();
  EXPECT_TRUE(tmux.WaitFor("ZEL Data Files (Default = .ZVN .ZDM)")) << tmux.Pane();
  tmux.Keys("Down End");  // to the Gauss field, behind its text
  tmux.Keys("' .GSS'");
  ASSERT_TRUE(tmux.WaitFor(".DHT .GSS")) << tmux.Pane();
  tmux.Keys("M-s");
  ASSERT_TRUE(tmux.WaitFor("Alt-X=Quit")) << tmux.Pane();
  tmux.Keys("M-x");
  ASSERT_TRUE(WaitForFile(dir.File("exit.txt"))) << tmux.Pane();
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  std::string settings = FileContents(dir.File("ZEL.DEF"));
  ASSERT_EQ(settings.size(), 660u);
  EXPECT_EQ(settings.substr(163, 10), std::string("\x09.DHT .GSS"));
}

// A first session: the File menu is open at start; a truth table is built from a data file
// and kept in the log; deleting it gives the empty log with the File menu open again.
TEST_F(ZelInTmux, AFirstSessionBuildsATruthTableAndDeletesIt) {
  ScratchDir dir;
  for (const char* name : {"DEMOCRAT.ZDM", "DEMOCRAT.ZVN"}) {
    std::filesystem::copy_file(std::string(ZEL_FIXTURES_DIR) + "/truthtable/" + name,
                               dir.File(name));
  }
  Tmux tmux(80, 25, Command(dir), dir.Dir());
  ASSERT_TRUE(tmux.WaitFor("Open a Data File and Begin Building a Truth Table", 15)) << tmux.Pane();
  tmux.Keys("Escape");
  ASSERT_TRUE(tmux.WaitFor("F1=Help  Alt-X=Quit")) << tmux.Pane();
  tmux.Keys("M-o");
  ASSERT_TRUE(tmux.WaitFor("Select A File")) << tmux.Pane();
  tmux.Keys("Tab");  // to the file list: DEMOCRAT.ZDM is the first file
  tmux.Keys("Enter");
  ASSERT_TRUE(tmux.WaitFor("BUILD A TRUTH TABLE")) << tmux.Pane();
  tmux.Keys("SURVIVED Tab 'DEVELOP URBAN' Tab Tab");
  ASSERT_TRUE(tmux.WaitFor("DEVELOP URBAN")) << tmux.Pane();
  tmux.Keys("M-o");
  ASSERT_TRUE(tmux.WaitFor("File Summary")) << tmux.Pane();
  tmux.Keys("M-l");
  ASSERT_TRUE(tmux.WaitFor("Model: SURVIVED = DEVELOP + URBAN")) << tmux.Pane();
  EXPECT_EQ(ColumnOf(tmux.Row(3), "Truth Table"), 4) << tmux.Pane();
  tmux.Keys("M-d");
  ASSERT_TRUE(tmux.WaitFor("Are you sure that you want to Delete this Function?")) << tmux.Pane();
  tmux.Keys("M-d");
  ASSERT_TRUE(tmux.WaitFor("Open a Data File and Begin Building a Truth Table")) << tmux.Pane();
  EXPECT_EQ(tmux.Pane().find("Model:"), std::string::npos) << tmux.Pane();
  tmux.Keys("Escape");
  ASSERT_TRUE(tmux.WaitFor("F1=Help  Alt-X=Quit")) << tmux.Pane();
  tmux.Keys("M-x");  // the empty log: no question
  ASSERT_TRUE(WaitForFile(dir.File("exit.txt"))) << tmux.Pane();
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  EXPECT_EQ(FileContents(dir.File("exit.txt")), "EXIT=0\n");
}

// The README's first tour, key for key, on the bundled example: names typed at once replace
// the proposals, the solution reads as the README says, and row 25 says where it was saved.
TEST_F(ZelInTmux, TheReadmeTourDoesWhatItSays) {
  ScratchDir dir;
  for (const char* name : {"STRIKES.ZDM", "STRIKES.ZVN"}) {
    std::filesystem::copy_file(std::string(ZEL_FIXTURES_DIR) + "/../../examples/" + name,
                               dir.File(name));
  }
  Tmux tmux(80, 25, Command(dir), dir.Dir());
  ASSERT_TRUE(tmux.WaitFor("Open a Data File and Begin Building a Truth Table", 15)) << tmux.Pane();
  tmux.Keys("Enter");
  ASSERT_TRUE(tmux.WaitFor("Name: *.ZDM")) << tmux.Pane();
  tmux.Keys("-l STRIKES.ZDM");
  tmux.Keys("Enter");
  ASSERT_TRUE(tmux.WaitFor("BUILD A TRUTH TABLE")) << tmux.Pane();
  tmux.Keys("-l STRIKE");
  tmux.Keys("Enter");
  tmux.Keys("-l UNION-BOOM");
  ASSERT_TRUE(tmux.WaitFor("UNION-BOOM")) << tmux.Pane();
  tmux.Keys("M-o");
  ASSERT_TRUE(tmux.WaitFor("File Summary")) << tmux.Pane();
  tmux.Keys("M-m");
  ASSERT_TRUE(tmux.WaitFor("SELECT CONFIGURATIONS TO MINIMIZE")) << tmux.Pane();
  tmux.Keys("1 Tab L M-o");
  ASSERT_TRUE(tmux.WaitFor("F9 Finish")) << tmux.Pane();
  tmux.Keys("F9");
  ASSERT_TRUE(tmux.WaitFor("Minimized Truth Table #1")) << tmux.Pane();
  EXPECT_TRUE(tmux.WaitFor("UNION WAGECUT +")) << tmux.Pane();
  EXPECT_TRUE(tmux.WaitFor("UNION LAYOFFS LEFTGOV")) << tmux.Pane();
  tmux.Keys("M-s");
  ASSERT_TRUE(tmux.WaitFor("File: ZEL.OUT")) << tmux.Pane();
  tmux.Keys("-l STRIKES.OUT");
  tmux.Keys("M-o");
  ASSERT_TRUE(tmux.WaitFor("Saved 12 lines to STRIKES.OUT")) << tmux.Pane();
  EXPECT_NE(FileContents(dir.File("STRIKES.OUT")).find("  UNION LAYOFFS LEFTGOV"),
            std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(dir.File("ZEL.OUT")));
  tmux.Keys("M-x");
  ASSERT_TRUE(tmux.WaitFor("Are you sure that you want to Exit ZEL?")) << tmux.Pane();
  EXPECT_EQ(tmux.Pane().find("Saved 12 lines"), std::string::npos);  // gone with the key
  tmux.Keys("M-x");
  ASSERT_TRUE(WaitForFile(dir.File("exit.txt"))) << tmux.Pane();
}

// The tour's stuck chart: WELFARE, F9, the chart to finish by hand; Alt-R says the cover was
// not checked for the fewest primes, Alt-M finds and proves them.
TEST_F(ZelInTmux, TheReadmeTourFinishesAStuckChart) {
  ScratchDir dir;
  for (const char* name : {"WELFARE.ZDM", "WELFARE.ZVN"}) {
    std::filesystem::copy_file(std::string(ZEL_FIXTURES_DIR) + "/../../examples/" + name,
                               dir.File(name));
  }
  Tmux tmux(80, 25, Command(dir), dir.Dir());
  ASSERT_TRUE(tmux.WaitFor("Open a Data File and Begin Building a Truth Table", 15)) << tmux.Pane();
  tmux.Keys("Enter");
  for (const char* finish : {"M-r", "M-m"}) {
    ASSERT_TRUE(tmux.WaitFor("Name: *.ZDM")) << tmux.Pane();
    tmux.Keys("-l WELFARE.ZDM");
    tmux.Keys("Enter");
    ASSERT_TRUE(tmux.WaitFor("BUILD A TRUTH TABLE")) << tmux.Pane();
    tmux.Keys("-l REFORM");
    tmux.Keys("Enter");
    tmux.Keys("-l AGING-VETOPTS");
    ASSERT_TRUE(tmux.WaitFor("AGING-VETOPTS")) << tmux.Pane();
    tmux.Keys("M-o");
    ASSERT_TRUE(tmux.WaitFor("File Summary")) << tmux.Pane();
    tmux.Keys("M-m");
    ASSERT_TRUE(tmux.WaitFor("SELECT CONFIGURATIONS TO MINIMIZE")) << tmux.Pane();
    tmux.Keys("1 Tab L M-o");
    ASSERT_TRUE(tmux.WaitFor("Your Choice")) << tmux.Pane();
    tmux.Keys("M-m");
    ASSERT_TRUE(tmux.WaitFor("F9 Finish", 15)) << tmux.Pane();
    tmux.Keys("F9");
    ASSERT_TRUE(tmux.WaitFor("Primes In: 0   Configs Out: 35")) << tmux.Pane();
    EXPECT_TRUE(tmux.WaitFor("Complete Solution:")) << tmux.Pane();
    tmux.Keys(finish);
    if (std::string(finish) == "M-m") {
      ASSERT_TRUE(tmux.WaitFor("Proven: No Cover has Fewer Primes.", 15)) << tmux.Pane();
      tmux.Keys("Enter");
      ASSERT_TRUE(tmux.WaitFor("*** Solution ***")) << tmux.Pane();
      tmux.Keys("F10");
      ASSERT_TRUE(tmux.WaitFor("Minimum Cover: 6 Primes (Proven)")) << tmux.Pane();
      EXPECT_EQ(tmux.Pane().find("Completed by Hand"), std::string::npos) << tmux.Pane();
    } else {
      ASSERT_TRUE(tmux.WaitFor("Completed by Hand: 113 Primes (Not Checked for the Fewest)"))
          << tmux.Pane();
      EXPECT_NE(tmux.Pane().find("Method: Quine-McCluskey (Minimal)"), std::string::npos);
      tmux.Keys("M-f");
      tmux.Keys("Enter");
    }
  }
  tmux.Keys("M-x");
  ASSERT_TRUE(tmux.WaitFor("Are you sure that you want to Exit ZEL?")) << tmux.Pane();
  tmux.Keys("M-x");
  ASSERT_TRUE(WaitForFile(dir.File("exit.txt"))) << tmux.Pane();
}

TEST_F(ZelInTmux, ATooSmallTerminalGetsAMessageUntilItGrows) {
  ScratchDir dir;
  Tmux tmux(60, 20, Command(dir), dir.Dir());
  ASSERT_TRUE(tmux.WaitFor("at least 80 x 25")) << tmux.Pane();
  tmux.Run("resize-window -x 80 -y 25");
  ASSERT_TRUE(tmux.WaitFor("Alt-X")) << tmux.Pane();
  tmux.Keys("Escape");
  tmux.Keys("x");  // Esc then x as two keys: Alt-X, as terminals send it
  ASSERT_TRUE(WaitForFile(dir.File("exit.txt"))) << tmux.Pane();
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  EXPECT_EQ(FileContents(dir.File("exit.txt")), "EXIT=0\n");
}

TEST_F(ZelInTmux, ASignalRestoresTheTerminal) {
  ScratchDir dir;
  Tmux tmux(80, 25, Command(dir), dir.Dir());
  ASSERT_TRUE(tmux.WaitFor("Alt-X")) << tmux.Pane();
  std::string pid = Output("pgrep -n -f " + Quoted("^" + binary_ + " /D" + dir.Dir()));
  ASSERT_FALSE(pid.empty());
  ASSERT_EQ(std::system(("kill -TERM " + pid).c_str()), 0);
  ASSERT_TRUE(WaitForFile(dir.File("exit.txt"))) << tmux.Pane();
  // The shell is back on a plain screen: what it echoes is readable.
  tmux.Keys("'echo back-to-normal' Enter");
  EXPECT_TRUE(tmux.WaitFor("back-to-normal"));
}

}  // namespace
}  // namespace zel
