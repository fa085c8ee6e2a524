// Stopping on Ctrl-C with only async-signal-safe calls.
#include "cli/interruption.h"

#include <signal.h>

#include <cstring>

#include "system/scratch_cleanup.h"

namespace zel {
namespace {

constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP};

void StopNow(int signal_number) {
  RemoveScratchDirectoriesNow();
  // Ended by the signal itself, so that the shell sees an interrupted command.
  struct sigaction plain {};
  plain.sa_handler = SIG_DFL;
  sigemptyset(&plain.sa_mask);
  sigaction(signal_number, &plain, nullptr);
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
  sigprocmask(SIG_SETMASK, &old, nullptr);
}

}  // namespace zel
