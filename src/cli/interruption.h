// Ctrl-C (and SIGTERM, SIGHUP) during a command: the program stops at once. The scratch
// directories of a prime implicant search are removed first, and nothing else is written
// until the results are complete, so a stopped run leaves no file behind.
#pragma once

#include <cstddef>

namespace zel {

// Installs the handlers for the rest of the run.
void StopAtOnceOnInterrupt();

// How many characters the progress line shows on standard error now, so that a stop blanks
// it before the shell writes its prompt.
void NoteProgressWidth(std::size_t width);

// While one lives, the signals wait: what it guards (putting a complete output file in place)
// is done whole or not at all. A signal that came meanwhile stops the program when it ends.
class InterruptionDeferred {
 public:
  InterruptionDeferred();
  ~InterruptionDeferred();
  InterruptionDeferred(const InterruptionDeferred&) = delete;
  InterruptionDeferred& operator=(const InterruptionDeferred&) = delete;

 private:
  unsigned char saved_[128];  // the signal mask before (a sigset_t)
};

}  // namespace zel
