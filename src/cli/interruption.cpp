// Stopping on Ctrl-C with only async-signal-safe calls.
#include "cli/interruption.h"

#include <signal.h>
#include <unistd.h>

#include <csignal>
#include <cstring>

#include "system/scratch_cleanup.h"

namespace zel {
namespace {

// Ends the program on a stop signal, clearing away scratch directories and the progress line on
// the way out. StopAtOnceOnInterrupt installs StopNow for the signals listed here,
// NoteProgressWidth leaves the line's width where the handler can read it, and an
// InterruptionDeferred holds the same signals back while it lives.
constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP};
constexpr std::size_t kMostWidth = 128;

volatile std::sig_atomic_t g_progress_width = 0;

void BlankProgressLine() {
  char blanks[kMostWidth + 2];
  const std::size_t width = static_cast<std::size_t>(g_progress_width);
  // Width 3 gives a return, 3 blanks and a return, 5 bytes in all; a width over 128 would overrun
  // `blanks`, so nothing is written.
  if (width == 0 || width > kMostWidth) return;
  blanks[0] = '\r';
  std::memset(blanks + 1, ' ', width);
  blanks[width + 1] = '\r';
  const ssize_t ignored = ::write(STDERR_FILENO, blanks, width + 2);
  (void)ignored;
}

void StopNow(int signal_number) {
  RemoveScratchDirectoriesNow();
  BlankProgressLine();
  // Ended by the signal itself, so that the shell sees an interrupted command.
  struct sigaction plain {};
  plain.sa_handler = SIG_DFL;
  sigemptyset(&plain.sa_mask);
  sigaction(signal_number, &plain, nullptr);
  // The signal is blocked while its handler runs, so it stays pending and ends the program when
  // StopNow returns.
  raise(signal_number);
}

sigset_t StopSignals() {
  sigset_t set;
  sigemptyset(&set);
  for (int signal_number : kSignals) sigaddset(&set, signal_number);
  return set;
}

}  // namespace

void StopAtOnceOnInterrupt() {
  struct sigaction action {};
  action.sa_handler = StopNow;
  action.sa_mask = StopSignals();
  for (int signal_number : kSignals) sigaction(signal_number, &action, nullptr);
}

void NoteProgressWidth(std::size_t width) {
  g_progress_width = static_cast<std::sig_atomic_t>(width);
}

static_assert(sizeof(sigset_t) <= 128);

InterruptionDeferred::InterruptionDeferred() {
  const sigset_t stop = StopSignals();
  sigset_t old;
  sigprocmask(SIG_BLOCK, &stop, &old);
  std::memcpy(saved_, &old, sizeof old);
}

InterruptionDeferred::~InterruptionDeferred() {
  sigset_t old;
  std::memcpy(&old, saved_, sizeof old);
  // Puts the earlier mask back instead of unblocking, so a nested guard leaves the signals held
  // for the outer one.
  sigprocmask(SIG_SETMASK, &old, nullptr);
}

}  // namespace zel
