// Helper processes: a helper takes none of the program's signal handlers, is out of the
// terminal's reach, never removes the program's scratch directories and temporaries, and ends
// with the program.
#include "system/helper_process.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "support/scratch_dir.h"
#include "system/scratch_cleanup.h"

namespace zel {
namespace {

using testing_support::ScratchDir;

volatile sig_atomic_t g_handled = 0;
void Handle(int) { g_handled = 1; }

// Runs `check` in a helper and gives its exit status (0 when every check held).
int InHelper(int (*check)()) {
  const pid_t child = ForkHelperProcess();
  if (child == 0) _exit(check());
  EXPECT_GT(child, 0);
  int status = -1;
  waitpid(child, &status, 0);
  return status;
}

TEST(HelperProcess, RunsWithDefaultSignalsOutOfTheTerminalsReach) {
  struct sigaction program {};
  program.sa_handler = Handle;
  sigemptyset(&program.sa_mask);
  struct sigaction old_term {};
  struct sigaction old_usr {};
  sigaction(SIGTERM, &program, &old_term);
  sigaction(SIGUSR1, &program, &old_usr);
  EXPECT_FALSE(InHelperProcess());
  const int status = InHelper([] {
    if (!InHelperProcess()) return 1;
    for (int s : {SIGTERM, SIGUSR1}) {
      struct sigaction now {};
      sigaction(s, nullptr, &now);
      if (now.sa_handler != SIG_DFL) return 2;
    }
    if (getpgrp() != getpid()) return 3;  // keys at the terminal signal another group
    struct stat in {};
    struct stat null {};
    if (fstat(STDIN_FILENO, &in) != 0 || stat("/dev/null", &null) != 0) return 4;
    if (in.st_rdev != null.st_rdev) return 5;
    raise(SIGUSR1);  // default: the helper ends by the signal
    return 6;
  });
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGUSR1) << status;
  EXPECT_EQ(g_handled, 0);
  sigaction(SIGTERM, &old_term, nullptr);
  sigaction(SIGUSR1, &old_usr, nullptr);
}

std::string g_scratch;

TEST(HelperProcess, NeverRemovesTheProgramsScratchFiles) {
  ScratchDir dir;
  g_scratch = dir.File("spill");
  std::filesystem::create_directories(g_scratch);
  std::ofstream(g_scratch + "/group1.zzz") << "terms";
  std::ofstream(g_scratch + ".tmp") << "half a listing";
  ASSERT_TRUE(RegisterScratchDirectory(g_scratch));
  ASSERT_TRUE(RegisterScratchFile(g_scratch + ".tmp"));
  const int status = InHelper([] {
    // What a fatal signal's path does.
    RemoveScratchDirectoriesNow();
    RemoveScratchFilesNow();
    return 0;
  });
  EXPECT_EQ(status, 0);
  EXPECT_TRUE(std::filesystem::exists(g_scratch + "/group1.zzz"));
  EXPECT_TRUE(std::filesystem::exists(g_scratch + ".tmp"));
  UnregisterScratchDirectory(g_scratch);
  UnregisterScratchFile(g_scratch + ".tmp");
}

bool Alive(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string text;
  if (!std::getline(stat, text)) return false;
  const std::size_t close = text.rfind(')');
  return close != std::string::npos && close + 2 < text.size() && text[close + 2] != 'Z';
}

TEST(HelperProcess, EndsWhenTheProgramEnds) {
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  const pid_t program = fork();  // stands in for the program
  if (program == 0) {
    const pid_t helper = ForkHelperProcess();
    if (helper == 0) {
      sleep(60);
      _exit(0);
    }
    if (write(fds[1], &helper, sizeof helper) != sizeof helper) _exit(1);
    _exit(0);
  }
  close(fds[1]);
  pid_t helper = 0;
  ASSERT_EQ(read(fds[0], &helper, sizeof helper), static_cast<ssize_t>(sizeof helper));
  close(fds[0]);
  waitpid(program, nullptr, 0);
  const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (Alive(helper) && std::chrono::steady_clock::now() < give_up) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_FALSE(Alive(helper));
}

}  // namespace
}  // namespace zel
