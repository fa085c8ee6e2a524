// The real zel binary in a real terminal ended by a signal in the middle of a large save: the
// old listing stays byte for byte, and neither the temporary of a Replace nor the half of an
// Append is left behind.
#include <dirent.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "support/file_contents.h"
#include "support/scratch_dir.h"
#include "support/tmux_session.h"

namespace zel {
namespace {

using testing_support::FileContents;
using testing_support::Output;
using testing_support::Quoted;
using testing_support::ScratchDir;
using testing_support::Tmux;
using testing_support::ZelInTmux;

constexpr const char* kOldListing = "an old listing\n";

std::vector<std::string> NamesIn(const std::string& dir) {
  std::vector<std::string> names;
  if (DIR* d = opendir(dir.c_str())) {
    while (const dirent* entry = readdir(d)) {
      const std::string name = entry->d_name;
      if (name != "." && name != "..") names.push_back(name);
    }
    closedir(d);
  }
  return names;
}

// Part of the new listing is written: the temporary of a Replace has grown, or the file an
// Append goes to.
bool PartWritten(const std::string& dir, bool append) {
  struct stat st {};
  if (append) {
    return stat((dir + "ZEL.OUT").c_str(), &st) == 0 &&
           st.st_size > static_cast<off_t>(std::string(kOldListing).size());
  }
  for (const std::string& name : NamesIn(dir)) {
    if (name.rfind(".ZEL.OUT.zel-", 0) == 0 && stat((dir + name).c_str(), &st) == 0 &&
        st.st_size > 0) {
      return true;
    }
  }
  return false;
}

// The program still holds the listing open: the save has not ended.
bool Saving(pid_t pid, const std::string& dir) {
  const std::string fds = "/proc/" + std::to_string(pid) + "/fd/";
  for (const std::string& fd : NamesIn(fds)) {
    char target[4096];
    const ssize_t length = readlink((fds + fd).c_str(), target, sizeof target - 1);
    if (length <= 0) continue;
    const std::string path(target, static_cast<std::size_t>(length));
    if (path == dir + "ZEL.OUT" || path.rfind(dir + ".ZEL.OUT.zel-", 0) == 0) return true;
  }
  return false;
}

// `signal` waits for the (stopped) process.
bool Pending(pid_t pid, int signal) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  const unsigned long long bit = 1ULL << (signal - 1);
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("SigPnd:", 0) == 0 || line.rfind("ShdPnd:", 0) == 0) {
      if ((std::stoull(line.substr(7), nullptr, 16) & bit) != 0) return true;
    }
  }
  return false;
}

bool Stopped(pid_t pid) {
  std::ifstream stat_file("/proc/" + std::to_string(pid) + "/stat");
  std::string pid_field, name, state;
  stat_file >> pid_field >> name >> state;
  return state == "T";
}

bool Running(pid_t pid) { return kill(pid, 0) == 0; }

// A truth table of 400,000 cases with CaseIDs: the editor's listing of them is some 8 MB.
void WriteLargeDataFile(const ScratchDir& dir) {
  std::ofstream(dir.File("BIG.ZVN"), std::ios::binary) << "CASEID\r\nA\r\nB\r\nY\r\n";
  std::string text;
  text.reserve(400000 * 14);
  char line[32];
  for (int k = 0; k < 400000; ++k) {
    std::snprintf(line, sizeof line, "C%07d,%d%d%d\r\n", k, k & 1, (k >> 1) & 1, (k >> 2) & 1);
    text += line;
  }
  std::ofstream(dir.File("BIG.ZDM"), std::ios::binary) << text;
}

struct SignalCase {
  const char* name;
  int signal;  // 0: the terminal is closed
  bool append;
};

class SaveSignalTest : public ZelInTmux, public ::testing::WithParamInterface<SignalCase> {};

INSTANTIATE_TEST_SUITE_P(Signals, SaveSignalTest,
                         ::testing::Values(SignalCase{"Term", SIGTERM, false},
                                           SignalCase{"Int", SIGINT, false},
                                           SignalCase{"ClosedTerminal", 0, false},
                                           SignalCase{"TermWhileAppending", SIGTERM, true}),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

TEST_P(SaveSignalTest, LeavesTheOldListingAndNoTemporary) {
  const SignalCase& c = GetParam();
  ScratchDir dir;
  WriteLargeDataFile(dir);
  std::ofstream(dir.File("ZEL.OUT"), std::ios::binary) << kOldListing;
  Tmux tmux(80, 25, Command(dir), dir.Dir());
  ASSERT_TRUE(tmux.WaitFor("Open a Data File and Begin Building a Truth Table", 15)) << tmux.Pane();
  const std::string pid_text = Output("pgrep -n -f " + Quoted("^" + binary_ + " /D" + dir.Dir()));
  ASSERT_FALSE(pid_text.empty());
  const pid_t pid = std::stoi(pid_text);
  tmux.Keys("Escape");
  ASSERT_TRUE(tmux.WaitFor("F1=Help  Alt-X=Quit")) << tmux.Pane();
  tmux.Keys("M-o");
  ASSERT_TRUE(tmux.WaitFor("Select A File")) << tmux.Pane();
  tmux.Keys("Tab Enter");
  ASSERT_TRUE(tmux.WaitFor("BUILD A TRUTH TABLE")) << tmux.Pane();
  tmux.Keys("Y Tab 'A B' Tab Tab M-o");
  ASSERT_TRUE(tmux.WaitFor("File Summary", 30)) << tmux.Pane();
  tmux.Keys("M-l");
  ASSERT_TRUE(tmux.WaitFor("Model: Y = A + B")) << tmux.Pane();
  tmux.Keys("M-t");
  ASSERT_TRUE(tmux.WaitFor("TRUTH TABLE SUMMARY", 30)) << tmux.Pane();
  tmux.Keys("M-s");
  ASSERT_TRUE(tmux.WaitFor("File: ZEL.OUT")) << tmux.Pane();
  tmux.Keys(c.append ? "M-p M-o" : "M-r M-o");
  ASSERT_TRUE(tmux.WaitFor("Please Select ALL Items")) << tmux.Pane();
  tmux.Keys("M-o");
  if (!c.append) {
    ASSERT_TRUE(tmux.WaitFor("Already Exists")) << tmux.Pane();
    tmux.Keys("M-r");
  }
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (!PartWritten(dir.Dir(), c.append) && std::chrono::steady_clock::now() < end) {
  }
  // Held still while the signal is sent, so that it surely comes in the middle of the save.
  kill(pid, SIGSTOP);
  for (int waited = 0; !Stopped(pid) && waited < 5000; ++waited) usleep(1000);
  ASSERT_TRUE(Stopped(pid));
  if (!Saving(pid, dir.Dir())) {
    kill(pid, SIGCONT);
    GTEST_SKIP() << "the save ended before the program could be stopped";
  }
  if (c.signal != 0) {
    kill(pid, c.signal);
  } else {
    // The system sends the hang-up (and wakes the program) once the terminal is gone.
    tmux.Run("kill-server");
    for (int waited = 0; !Pending(pid, SIGHUP) && Stopped(pid) && waited < 5000; ++waited) {
      usleep(1000);
    }
  }
  ASSERT_TRUE(Pending(pid, c.signal != 0 ? c.signal : SIGHUP) || !Stopped(pid));
  kill(pid, SIGCONT);
  for (int waited = 0; Running(pid) && waited < 10000; waited += 10) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  ASSERT_FALSE(Running(pid)) << "the signal did not end the program";
  EXPECT_EQ(FileContents(dir.File("ZEL.OUT")), kOldListing);
  for (const std::string& name : NamesIn(dir.Dir())) {
    EXPECT_TRUE(name == "BIG.ZDM" || name == "BIG.ZVN" || name == "ZEL.OUT" || name == "exit.txt" ||
                name.rfind("ZEL.", 0) == 0)
        << name << " left behind";
    EXPECT_NE(name.front(), '.') << name << " left behind";
  }
}

}  // namespace
}  // namespace zel
