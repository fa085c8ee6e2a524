// The printer: a pipe into the print spooler, started without a shell.
#include "system/printer.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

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
  pid_t pid = -1;
  int rc = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(fds[0]);
  if (rc != 0) {
    close(fds[1]);
    return kPrinterNotReady;
  }
  pid_ = pid;
  pipe_fd_ = fds[1];
  return kNoDosError;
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
  while (size > 0) {
    ssize_t n = ::write(pipe_fd_, data, size);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      error_ = kPrinterNotReady;
      break;
    }
    data += n;
    size -= static_cast<std::size_t>(n);
  }
  sigaction(SIGPIPE, &old, nullptr);
  return error_;
}

DosError Printer::WriteLine(std::string_view text) {
  if (DosError code = Write(text); code != kNoDosError) return code;
  return Write("\n");
}

void Printer::Cancel() {
  if (pid_ <= 0) return;
  kill(pid_, SIGTERM);
  close(pipe_fd_);
  pipe_fd_ = -1;
  int status = 0;
  while (waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
  }
  pid_ = -1;
}

DosError Printer::Close() {
  if (pid_ <= 0) return error_;
  close(pipe_fd_);
  pipe_fd_ = -1;
  int status = 0;
  while (waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
  }
  pid_ = -1;
  if (error_ == kNoDosError && !(WIFEXITED(status) && WEXITSTATUS(status) == 0))
    error_ = kPrinterNotReady;
  return error_;
}

}  // namespace zel
