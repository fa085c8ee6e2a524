// The real zel binary in a real terminal (tmux) meeting signals, poor terminals and too
// little memory: a stop (SIGTSTP) gives the shell a clean terminal (no mouse reporting) and fg
// brings the screen back; a terminating signal leaves no mouse reporting behind; TERM=dumb
// says what is needed; under ulimit -v a read too big for the memory fails alone; the
// minimum-cover search child killed from outside leaves the program and its terminal working.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/scratch_dir.h"
#include "support/tmux_session.h"

namespace zel {
namespace {

using testing_support::FileContents;
using testing_support::Output;
using testing_support::Quoted;
using testing_support::ScratchDir;
using testing_support::Tmux;
using testing_support::WaitForFile;
using testing_support::ZelInTmux;

constexpr const char* kMouse = "#{mouse_standard_flag}";
constexpr const char* kAlternateScreen = "#{alternate_on}";

// The screen takes Ctrl-Z as a key (raw input); the stop signal comes from job control
// (kill -TSTP, or a shell's suspend).
TEST_F(ZelInTmux, AStopGivesTheShellACleanTerminalAndFgTheScreenBack) {
  ScratchDir dir;
  // An interactive shell with job control, as a user has it.
  Tmux tmux(80, 25, "bash --norc --noprofile -i", dir.Dir());
  tmux.Keys(Quoted(Quoted(binary_) + " " + Quoted("/D" + dir.Dir())) + " Enter");
  ASSERT_TRUE(tmux.WaitFor("Alt-X", 15)) << tmux.Pane();
  ASSERT_TRUE(tmux.WaitForFormat(kMouse, "1")) << "zel reports the mouse";
  const std::string pid = Output("pgrep -n -f " + Quoted("^" + binary_ + " /D" + dir.Dir()));
  ASSERT_FALSE(pid.empty());
  ASSERT_EQ(std::system(("kill -TSTP " + pid).c_str()), 0);
  EXPECT_TRUE(tmux.WaitForFormat(kMouse, "0")) << "mouse reporting left on in the shell";
  EXPECT_TRUE(tmux.WaitForFormat(kAlternateScreen, "0"));
  EXPECT_TRUE(tmux.WaitFor("Stopped")) << tmux.Pane();
  tmux.Keys("'echo typed-in-the-shell' Enter");
  EXPECT_TRUE(tmux.WaitFor("typed-in-the-shell")) << tmux.Pane();
  tmux.Keys("fg Enter");
  EXPECT_TRUE(tmux.WaitForFormat(kMouse, "1"));
  EXPECT_TRUE(tmux.WaitFor("Alt-X")) << tmux.Pane();  // the whole screen drawn again
  EXPECT_EQ(tmux.Pane().find("typed-in-the-shell"), std::string::npos) << tmux.Pane();
  tmux.Keys("M-x");
  EXPECT_TRUE(tmux.WaitFor("Thank You for Using ZEL...")) << tmux.Pane();
  EXPECT_TRUE(tmux.WaitForFormat(kMouse, "0"));
}

TEST_F(ZelInTmux, ATerminatingSignalLeavesNoMouseReportingBehind) {
  for (const char* signal : {"TERM", "HUP"}) {
    SCOPED_TRACE(signal);
    ScratchDir dir;
    Tmux tmux(80, 25, Command(dir), dir.Dir());
    ASSERT_TRUE(tmux.WaitFor("Alt-X", 15)) << tmux.Pane();
    ASSERT_TRUE(tmux.WaitForFormat(kMouse, "1"));
    std::string pid = Output("pgrep -n -f " + Quoted("^" + binary_ + " /D" + dir.Dir()));
    ASSERT_FALSE(pid.empty());
    ASSERT_EQ(std::system(("kill -" + std::string(signal) + " " + pid).c_str()), 0);
    ASSERT_TRUE(WaitForFile(dir.File("exit.txt"))) << tmux.Pane();
    EXPECT_TRUE(tmux.WaitForFormat(kMouse, "0"));
    EXPECT_TRUE(tmux.WaitForFormat(kAlternateScreen, "0"));
  }
}

// A terminal that cannot place the cursor gets a word on what is needed, not a blank screen.
TEST_F(ZelInTmux, ADumbTerminalIsToldWhatIsNeeded) {
  ScratchDir dir;
  Tmux tmux(80, 25, "TERM=dumb " + Command(dir), dir.Dir());
  ASSERT_TRUE(WaitForFile(dir.File("exit.txt"))) << tmux.Pane();
  usleep(100 * 1000);
  EXPECT_EQ(FileContents(dir.File("exit.txt")), "EXIT=1\n");
  EXPECT_TRUE(tmux.WaitFor("ZEL needs a terminal that can place the cursor")) << tmux.Pane();
  EXPECT_TRUE(tmux.WaitFor("TERM=dumb cannot.")) << tmux.Pane();
  EXPECT_FALSE(std::ifstream(dir.File("ZEL.DEF")).good());  // nothing was run
}

// The program under an address-space limit (ulimit -v 100000): a truth table of 3,000,000 cases
// with CaseIDs does not fit. The read answers with the error window, and the truth table
// built before it, the log and the program stay.
TEST_F(ZelInTmux, UnderAMemoryLimitATooBigReadFailsAloneAndTheLogStays) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "an address-space limit cannot be set under AddressSanitizer";
#endif
  ScratchDir dir;
  for (const char* name : {"DEMOCRAT.ZDM", "DEMOCRAT.ZVN"}) {
    std::filesystem::copy_file(std::string(ZEL_FIXTURES_DIR) + "/truthtable/" + name,
                               dir.File(name));
  }
  std::ofstream(dir.File("BIG.ZVN")) << "CASEID\r\nA\r\nB\r\nY\r\n";
  {
    std::string text;
    text.reserve(3000000 * 14);
    char line[32];
    for (int k = 0; k < 3000000; ++k) {
      std::snprintf(line, sizeof line, "C%07d,%d%d%d\r\n", k, k & 1, (k >> 1) & 1, (k >> 2) & 1);
      text += line;
    }
    std::ofstream(dir.File("BIG.ZDM"), std::ios::binary) << text;
  }
  Tmux tmux(80, 25, "ulimit -v 100000; " + Command(dir), dir.Dir());
  ASSERT_TRUE(tmux.WaitFor("Open a Data File and Begin Building a Truth Table", 15)) << tmux.Pane();
  tmux.Keys("Escape");
  ASSERT_TRUE(tmux.WaitFor("F1=Help  Alt-X=Quit")) << tmux.Pane();
  // First a small truth table: DEMOCRAT.ZDM is the second file of the list.
  tmux.Keys("M-o");
  ASSERT_TRUE(tmux.WaitFor("Select A File")) << tmux.Pane();
  tmux.Keys("Tab Down Enter");
  ASSERT_TRUE(tmux.WaitFor("DEMOCRAT.ZDM")) << tmux.Pane();
  ASSERT_TRUE(tmux.WaitFor("BUILD A TRUTH TABLE")) << tmux.Pane();
  tmux.Keys("SURVIVED Tab 'DEVELOP URBAN' Tab Tab M-o");
  ASSERT_TRUE(tmux.WaitFor("File Summary")) << tmux.Pane();
  tmux.Keys("M-l");
  ASSERT_TRUE(tmux.WaitFor("Model: SURVIVED = DEVELOP + URBAN")) << tmux.Pane();
  // Then the one that does not fit.
  tmux.Keys("M-o");
  ASSERT_TRUE(tmux.WaitFor("Select A File")) << tmux.Pane();
  tmux.Keys("Tab Enter");
  ASSERT_TRUE(tmux.WaitFor("BIG.ZDM")) << tmux.Pane();
  ASSERT_TRUE(tmux.WaitFor("BUILD A TRUTH TABLE")) << tmux.Pane();
  tmux.Keys("Y Tab 'A B' Tab Tab M-o");
  ASSERT_TRUE(tmux.WaitFor("File Error", 30)) << tmux.Pane();
  // What happened and what helps, not a word of a bad file.
  EXPECT_TRUE(tmux.WaitFor("ZEL Ran Out of Memory Reading BIG.ZDM")) << tmux.Pane();
  const std::string pane = tmux.Pane();
  const std::size_t after = pane.find(" after ");
  ASSERT_NE(after, std::string::npos) << pane;
  const long cases = std::strtol(pane.c_str() + after + 7, nullptr, 10);
  EXPECT_GT(cases, 0) << pane;
  EXPECT_LE(cases, 3000000) << pane;
  EXPECT_NE(pane.find("Use a Copy of the File without CaseIDs,"), std::string::npos) << pane;
  EXPECT_EQ(pane.find("Please be sure"), std::string::npos) << pane;
  tmux.Keys("M-c");
  ASSERT_TRUE(tmux.WaitFor("Model: SURVIVED = DEVELOP + URBAN")) << tmux.Pane();
  EXPECT_EQ(tmux.Pane().find("Model: Y"), std::string::npos) << tmux.Pane();
  QuitWithStatusZero(tmux, dir);
}

// A dense random truth table of 12 conditions: its chart is stuck and its minimum cover takes
// the search its whole time limit. The search child gets SIGTERM, as from a user who kills
// the busy process seen in top: the program keeps its keys, its chart and its exit.
TEST_F(ZelInTmux, KillingTheSearchChildStopsOnlyTheSearch) {
  ScratchDir dir;
  {
    std::ofstream names(dir.File("RANDOM.ZVN"), std::ios::binary);
    names << "CASEID\r\n";
    for (char v = 'A'; v <= 'L'; ++v) names << v << "\r\n";
    names << "Y\r\n";
    std::ofstream cases(dir.File("RANDOM.ZDM"), std::ios::binary);
    std::uint64_t state = 40;
    for (int c = 0; c < 4096; ++c) {
      state = state * 6364136223846793005ull + 1442695040888963407ull;
      const int draw = static_cast<int>((state >> 33) % 100);
      if (draw < 40) continue;  // a remainder
      cases << "C" << c << ",";
      for (int v = 0; v < 12; ++v) cases << ((c >> v) & 1) << " ";
      cases << (draw < 80 ? 1 : 0) << "\r\n";
    }
  }
  Tmux tmux(80, 25, Command(dir), dir.Dir());
  ASSERT_NO_FATAL_FAILURE(OpenFirstDataFile(tmux));
  tmux.Keys("Y Tab 'A B C D E F G H I J K L' Tab Tab M-o");
  ASSERT_TRUE(tmux.WaitFor("File Summary", 30)) << tmux.Pane();
  // Minimize: the 1s, the remainders as don't cares, Minimal; every pass at once.
  tmux.Keys("M-m");
  ASSERT_TRUE(tmux.WaitFor("SELECT CONFIGURATIONS TO MINIMIZE")) << tmux.Pane();
  tmux.Keys("1 Tab L M-o M-m");
  ASSERT_TRUE(tmux.WaitFor("F9 Finish", 60)) << tmux.Pane();
  tmux.Keys("F9");
  ASSERT_TRUE(tmux.WaitFor("Complete Solution:", 60)) << tmux.Pane();
  tmux.Keys("M-m");
  ASSERT_TRUE(tmux.WaitFor("Searching for the Minimum Cover")) << tmux.Pane();
  EXPECT_TRUE(tmux.WaitFor("Esc=Stop Search")) << tmux.Pane();
  // The oldest of that command line: the search child has the program's own.
  std::string program = Output("pgrep -o -f " + Quoted("^" + binary_ + " /D" + dir.Dir()));
  while (!program.empty() && program.back() == '\n') program.pop_back();
  ASSERT_FALSE(program.empty());
  std::string child;
  for (int k = 0; k < 200 && child.empty(); ++k) {
    child = Output("pgrep -P " + program);
    if (child.empty()) usleep(20 * 1000);
  }
  ASSERT_FALSE(child.empty()) << "no search child seen";
  ASSERT_EQ(std::system(("kill -TERM " + child).c_str()), 0);
  ASSERT_TRUE(tmux.WaitFor("Search Process Ended: Best Cover Kept.")) << tmux.Pane();
  EXPECT_TRUE(tmux.WaitFor("Enter or Esc=Back to the Chart")) << tmux.Pane();
  // Esc closes the search window, not the chart: the statement stands on it.
  tmux.Keys("Escape");
  ASSERT_TRUE(tmux.WaitFor("Best Cover Found:")) << tmux.Pane();
  ASSERT_TRUE(tmux.WaitFor("Complete Solution:")) << tmux.Pane();
  EXPECT_EQ(tmux.Pane().find("Searching for the Minimum Cover"), std::string::npos) << tmux.Pane();
  tmux.Keys("F10");
  ASSERT_TRUE(tmux.WaitFor("Minimized Truth Table #1", 30)) << tmux.Pane();
  EXPECT_NE(tmux.Pane().find("Best Cover Found:"), std::string::npos) << tmux.Pane();
  QuitWithStatusZero(tmux, dir);
}

}  // namespace
}  // namespace zel
