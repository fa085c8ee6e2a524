// The curses terminal's signal handlers, met with real signals: a child runs the terminal on
// a pseudo-terminal with the scratch directory of a minimization open, and is sent SIGTERM or
// SIGHUP. The terminal must be given back (mouse reporting off, the main screen again) and
// the scratch directory must be gone.
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "minimize/spill_files.h"
#include "support/scratch_dir.h"
#include "terminal/curses_terminal.h"

namespace zel {
namespace {

namespace fs = std::filesystem;
using testing_support::ScratchDir;

constexpr const char* kReady = "zel-test-ready";

// Reads what the child writes to the terminal until `until` has come (or the child has closed
// it), for at most `timeout_ms`.
std::string ReadPty(int master, const std::string& until, int timeout_ms) {
  std::string out;
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
  while (std::chrono::steady_clock::now() < end) {
    if (!until.empty() && out.find(until) != std::string::npos) break;
    pollfd wanted{master, POLLIN, 0};
    if (poll(&wanted, 1, 20) <= 0) continue;
    char buffer[4096];
    const ssize_t n = read(master, buffer, sizeof buffer);
    if (n <= 0) break;  // the child is gone
    out.append(buffer, static_cast<std::size_t>(n));
  }
  return out;
}

int ScratchEntries(const std::string& dir) {
  int count = 0;
  for (const auto& entry : fs::directory_iterator(dir)) {
    if (entry.path().filename().string().rfind("zelqm-", 0) == 0) ++count;
  }
  return count;
}

TEST(CursesSignals, ATerminatingSignalGivesBackTheTerminalAndRemovesTheSpillFiles) {
  for (int signal_number : {SIGTERM, SIGHUP}) {
    SCOPED_TRACE(signal_number);
    ScratchDir dir;
    winsize size{25, 80, 0, 0};
    int master = -1;
    const pid_t pid = forkpty(&master, nullptr, nullptr, &size);
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      setenv("TERM", "xterm", 1);
      CursesTerminal terminal;
      if (!terminal.Open()) _exit(3);
      SpillFiles files;
      if (files.Create(dir.Dir()) != kOk) _exit(4);
      if (files.WriteGroup(0, {WorkingTerm{0, 3, 0, 7}}) != kOk) _exit(5);
      if (files.WriteGroup(1, {WorkingTerm{1, 3, 1, 6}}) != kOk) _exit(5);
      if (write(STDOUT_FILENO, kReady, std::strlen(kReady)) < 0) _exit(6);
      for (;;) pause();
    }
    const std::string before = ReadPty(master, kReady, 5000);
    ASSERT_NE(before.find(kReady), std::string::npos) << before;
    EXPECT_NE(before.find("\x1b[?1000h"), std::string::npos);  // mouse reporting is on
    ASSERT_EQ(ScratchEntries(dir.Dir()), 1);
    kill(pid, signal_number);
    const std::string after = ReadPty(master, "", 3000);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    close(master);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal_number) << status;
    EXPECT_NE(after.find("\x1b[?1000l"), std::string::npos) << testing::PrintToString(after);
    EXPECT_NE(after.find("\x1b[?1049l"), std::string::npos) << testing::PrintToString(after);
    EXPECT_EQ(ScratchEntries(dir.Dir()), 0) << "spill files left behind";
  }
}

}  // namespace
}  // namespace zel
