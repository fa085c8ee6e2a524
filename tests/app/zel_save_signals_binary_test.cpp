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

#include "support/scratch_dir.h"
#include "support/tmux_session.h"

namespace zel {
namespace {

using testing_support::Output;
using testing_support::Quoted;
using testing_support::ReadFile;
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

bool SaveUnderWay(const std::string& dir, bool append) {
  if (append) {
    struct stat st {};
    return stat((dir + "ZEL.OUT").c_str(), &st) == 0 &&
           st.st_size > static_cast<off_t>(std::string(kOldListing).size());
  }
  for (const std::string& name : NamesIn(dir)) {
    if (name.rfind(".ZEL.OUT.zel-", 0) == 0) return true;
  }
  return false;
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
  while (!SaveUnderWay(dir.Dir(), c.append) && std::chrono::steady_clock::now() < end) {
  }
  ASSERT_TRUE(SaveUnderWay(dir.Dir(), c.append)) << tmux.Pane();
  if (c.signal != 0) {
    kill(pid, c.signal);
  } else {
    tmux.Run("kill-server");
  }
  for (int waited = 0; Running(pid) && waited < 10000; waited += 10) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  ASSERT_FALSE(Running(pid)) << "the signal did not end the program";
  EXPECT_EQ(ReadFile(dir.File("ZEL.OUT")), kOldListing);
  for (const std::string& name : NamesIn(dir.Dir())) {
    EXPECT_TRUE(name == "BIG.ZDM" || name == "BIG.ZVN" || name == "ZEL.OUT" || name == "exit.txt" ||
                name.rfind("ZEL.", 0) == 0)
        << name << " left behind";
    EXPECT_NE(name.front(), '.') << name << " left behind";
  }
}

}  // namespace
}  // namespace zel
