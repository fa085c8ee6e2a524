// Helper processes of the program.
#include "system/helper_process.h"

#include <fcntl.h>
#include <unistd.h>

#include <csignal>
#if defined(__linux__)
#include <sys/prctl.h>
#endif

namespace zel {
namespace {

volatile std::sig_atomic_t g_in_helper = 0;

void BecomeHelper(pid_t program, const sigset_t& program_mask) {
  g_in_helper = 1;
  // Signals stay blocked until no handler of the program is left to run here.
  struct sigaction plain {};
  plain.sa_handler = SIG_DFL;
  sigemptyset(&plain.sa_mask);
  for (int s = 1; s < NSIG; ++s) {
    if (s != SIGKILL && s != SIGSTOP) sigaction(s, &plain, nullptr);
  }
  // Ctrl-C, Ctrl-Z and a closed terminal reach the program's process group, not this one.
  setpgid(0, 0);
#if defined(__linux__)
  prctl(PR_SET_PDEATHSIG, SIGKILL);
#endif
  if (getppid() != program) _exit(1);  // the program ended before the line above
  const int null_fd = open("/dev/null", O_RDWR | O_CLOEXEC);
  if (null_fd >= 0) {
    dup2(null_fd, STDIN_FILENO);
    dup2(null_fd, STDOUT_FILENO);
    dup2(null_fd, STDERR_FILENO);
    if (null_fd > STDERR_FILENO) close(null_fd);
  }
  sigprocmask(SIG_SETMASK, &program_mask, nullptr);
}

}  // namespace

pid_t ForkHelperProcess() {
  sigset_t all;
  sigset_t program_mask;
  sigfillset(&all);
  sigprocmask(SIG_SETMASK, &all, &program_mask);
  const pid_t program = getpid();
  const pid_t child = fork();
  if (child == 0) {
    BecomeHelper(program, program_mask);
    return 0;
  }
  sigprocmask(SIG_SETMASK, &program_mask, nullptr);
  return child < 0 ? -1 : child;
}

bool InHelperProcess() { return g_in_helper != 0; }

}  // namespace zel
