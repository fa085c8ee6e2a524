// The real zel binary in a real terminal (tmux) meeting signals and poor terminals: a stop
// (SIGTSTP) gives the shell a clean terminal (no mouse reporting) and fg brings the screen back; a
// terminating signal leaves no mouse reporting behind; TERM=dumb says what is needed.
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include "support/scratch_dir.h"
#include "support/tmux_session.h"

namespace zel {
namespace {

using testing_support::Output;
using testing_support::Quoted;
using testing_support::ReadFile;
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
  EXPECT_EQ(ReadFile(dir.File("exit.txt")), "EXIT=1\n");
  EXPECT_TRUE(tmux.WaitFor("ZEL needs a terminal that can place the cursor")) << tmux.Pane();
  EXPECT_TRUE(tmux.WaitFor("TERM=dumb cannot.")) << tmux.Pane();
  EXPECT_FALSE(std::ifstream(dir.File("ZEL.DEF")).good());  // nothing was run
}

}  // namespace
}  // namespace zel
