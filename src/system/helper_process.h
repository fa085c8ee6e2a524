// Child processes that work for the program (the minimum-cover search): forked so that they
// take none of the program's duties. They run with default signal handling in a process group
// of their own (keys typed at the terminal do not reach them), read and write nothing of the
// terminal, and end when the program ends. The program's signal and exit paths ask
// InHelperProcess() so that a helper never restores the terminal nor removes the program's
// files.
#pragma once

#include <sys/types.h>

namespace zel {

// fork() for a helper: in the child (0 returned) every signal is back at its default,
// standard input, output and error are /dev/null, and the child dies with the program. In the
// program: the child's id, or -1 when it could not be started.
pid_t ForkHelperProcess();

// True in a helper forked by ForkHelperProcess; safe in a signal handler.
bool InHelperProcess();

}  // namespace zel
