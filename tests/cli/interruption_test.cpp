// Ctrl-C during a long read from the command line: the program stops at once, with the
// status of an interrupted command, and leaves nothing behind: no output file, no scratch.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "support/scratch_dir.h"

namespace zel {
namespace {

using testing_support::ScratchDir;

TEST(CommandLineInterruption, CtrlCStopsALongReadAtOnceAndLeavesNoFile) {
  ScratchDir dir;
  {
    // The inner braces close both streams before the fork, so the program finds the two files
    // flushed in full.
    std::ofstream names(dir.File("BIG.ZVN"), std::ios::binary);
    for (int k = 1; k <= 13; ++k) names << "V" << k << "\r\n";
    std::ofstream matrix(dir.File("BIG.ZDM"), std::ios::binary);
    std::string line;
    for (int c = 0; c < 400000; ++c) {
      line.clear();
      // Column k shows bit k % 7 of c, so c = 5 gives 1010000101000, and the 400000 lines hold at
      // most 128 different rows.
      for (int k = 0; k < 13; ++k) line += "01"[(c >> (k % 7)) & 1];
      matrix << line << "\r\n";
    }
  }
  const std::string binary = std::string(ZEL_BINARY_DIR) + "/zel";
  const pid_t pid = fork();
  if (pid == 0) {
    // The child leaves by _exit, so a failed step never runs on into the test runner's code; 97
    // marks a failed chdir and 99 a failed execl.
    if (chdir(dir.Dir().c_str()) != 0) _exit(97);
    // Scratch files that follow TMPDIR land in the directory listed at the end.
    setenv("TMPDIR", dir.Dir().c_str(), 1);
    execl(binary.c_str(), binary.c_str(), "minimize", "BIG.ZDM", "--outcome", "V13", "--conditions",
          "V1-V12", "--output", "result.txt", static_cast<char*>(nullptr));
    _exit(99);
  }
  ASSERT_GT(pid, 0);
  std::this_thread::sleep_for(std::chrono::milliseconds(60));
  const auto sent = std::chrono::steady_clock::now();
  kill(pid, SIGINT);
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  const auto took = std::chrono::steady_clock::now() - sent;
  // A handler that caught the signal and then exited with a status of its own would fail here.
  ASSERT_TRUE(WIFSIGNALED(status)) << "ended on its own with " << WEXITSTATUS(status);
  EXPECT_EQ(WTERMSIG(status), SIGINT);
  EXPECT_LT(took, std::chrono::seconds(2));
  std::vector<std::string> left;
  for (const auto& entry : std::filesystem::directory_iterator(dir.Dir())) {
    left.push_back(entry.path().filename().string());
  }
  // directory_iterator promises no order, so the names are sorted before they are compared.
  std::sort(left.begin(), left.end());
  EXPECT_EQ(left, (std::vector<std::string>{"BIG.ZDM", "BIG.ZVN"}));
}

}  // namespace
}  // namespace zel
