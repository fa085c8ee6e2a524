// The printer: a pipe into the print spooler, started without a shell.
#include "system/printer.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

#include "system/clock.h"

extern char** environ;

namespace zel {

Printer::Printer(std::vector<std::string> command) : command_(std::move(command)) {}

Printer::~Printer() { Close(); }

DosError Printer::Open() {
  Close();
  error_ = kNoDosError;
  if (command_.empty()) return kPrinterNotReady;
  int fds[2];
  if (pipe2(fds, O_CLOEXEC) != 0) return kPrinterNotReady;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, fds[0], STDIN_FILENO);
  // The spooler's own chatter ("request id is ...") must not land on our screen.
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  std::vector<char*> argv;
  for (auto& arg : command_) argv.push_back(arg.data());
  argv.push_back(nullptr);
  // A process group of its own, so that stopping it reaches what a spooler script started.
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
  posix_spawnattr_setpgroup(&attributes, 0);
  pid_t pid = -1;
  int rc = posix_spawnp(&pid, argv[0], &actions, &attributes, argv.data(), environ);
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
  close(fds[0]);
  if (rc != 0) {
    close(fds[1]);
    return kPrinterNotReady;
  }
  pid_ = pid;
  pipe_fd_ = fds[1];
  // Written without blocking, so that a spooler that takes nothing cannot freeze us.
  fcntl(pipe_fd_, F_SETFL, fcntl(pipe_fd_, F_GETFL) | O_NONBLOCK);
  return kNoDosError;
}

bool Printer::KeepWaiting(std::int64_t started, std::int64_t deadline) {
  // A spooler that is merely slow for a moment is not worth looking at the keyboard for.
  const std::int64_t now = SteadyMilliseconds();
  if (cancel_ && now - started >= kCancelDelayMs && cancel_()) {
    error_ = kOutputStopped;
    return false;
  }
  if (now >= deadline) {
    error_ = kPrinterNotReady;
    return false;
  }
  return true;
}

DosError Printer::Write(std::string_view text) {
  if (pid_ <= 0) return kPrinterNotReady;
  if (error_ != kNoDosError) return error_;
  // A spooler that died must not kill us with SIGPIPE.
  struct sigaction ignore {
  }, old{};
  ignore.sa_handler = SIG_IGN;
  sigaction(SIGPIPE, &ignore, &old);
  const char* data = text.data();
  std::size_t size = text.size();
  // The bound runs while the spooler takes nothing in.
  std::int64_t started = SteadyMilliseconds();
  std::int64_t deadline = started + patience_ms_;
  while (size > 0 && error_ == kNoDosError) {
    const ssize_t n = ::write(pipe_fd_, data, size);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && errno == EAGAIN) {
      if (!KeepWaiting(started, deadline)) break;
      pollfd room{pipe_fd_, POLLOUT, 0};
      poll(&room, 1, 20);
      continue;
    }
    if (n <= 0) {
      error_ = kPrinterNotReady;
      break;
    }
    data += n;
    size -= static_cast<std::size_t>(n);
    started = SteadyMilliseconds();
    deadline = started + patience_ms_;
  }
  sigaction(SIGPIPE, &old, nullptr);
  if (error_ != kNoDosError) StopSpooler();
  return error_;
}

DosError Printer::WriteLine(std::string_view text) {
  if (DosError code = Write(text); code != kNoDosError) return code;
  return Write("\n");
}

void Printer::StopSpooler() {
  if (pid_ <= 0) return;
  kill(-pid_, SIGTERM);
  if (pipe_fd_ >= 0) close(pipe_fd_);
  pipe_fd_ = -1;
  // A spooler that ignores SIGTERM gets SIGKILL after a moment.
  int status = 0;
  const std::int64_t deadline = SteadyMilliseconds() + 500;
  while (waitpid(pid_, &status, WNOHANG) == 0) {
    if (SteadyMilliseconds() >= deadline) {
      kill(-pid_, SIGKILL);
      while (waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
      }
      break;
    }
    SleepMilliseconds(5);
  }
  pid_ = -1;
}

void Printer::Cancel() {
  if (pid_ <= 0) return;
  if (error_ == kNoDosError) error_ = kOutputStopped;
  StopSpooler();
}

DosError Printer::Close() {
  if (pid_ <= 0) return error_;
  close(pipe_fd_);
  pipe_fd_ = -1;
  int status = 0;
  const std::int64_t started = SteadyMilliseconds();
  const std::int64_t deadline = started + patience_ms_;
  for (;;) {
    const pid_t done = waitpid(pid_, &status, WNOHANG);
    if (done == pid_) break;
    if (done < 0 && errno != EINTR) break;
    if (!KeepWaiting(started, deadline)) {
      StopSpooler();
      return error_;
    }
    SleepMilliseconds(10);
  }
  pid_ = -1;
  if (error_ == kNoDosError && !(WIFEXITED(status) && WEXITSTATUS(status) == 0))
    error_ = kPrinterNotReady;
  return error_;
}

}  // namespace zel
