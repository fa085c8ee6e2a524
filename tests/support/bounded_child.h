// Runs a piece of a test in a child process with a time bound, for faults that would hang or
// kill the test program itself (a read that never ends, an address-space limit).
#pragma once

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <thread>

namespace zel::testing_support {

inline constexpr int kChildTimedOut = -1;
inline constexpr int kChildKilledBySignal = -2;

// The child's exit code, kChildTimedOut when it had to be killed after `timeout_ms`, or
// kChildKilledBySignal when it died of a signal (a crash, an abort).
inline int RunInBoundedChild(const std::function<int()>& body, int timeout_ms) {
  std::fflush(nullptr);
  const pid_t pid = fork();
  if (pid == 0) {
    int code = 99;
    code = body();
    std::fflush(nullptr);
    _exit(code);
  }
  if (pid < 0) return kChildKilledBySignal;
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
  int status = 0;
  while (waitpid(pid, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() >= end) {
      kill(pid, SIGKILL);
      waitpid(pid, &status, 0);
      return kChildTimedOut;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  return kChildKilledBySignal;
}

}  // namespace zel::testing_support
