// The program from start to end on a given terminal: start-up, banner, settings, main loop,
// farewell. main() runs it on the curses terminal; tests run it on the scripted one.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "app/startup_state.h"
#include "terminal/terminal.h"

namespace zel {

inline constexpr const char* kFarewell = "Thank You for Using ZEL...";

struct ProgramOptions {
  std::string program_path;            // the executable's own path ("" when unknown)
  std::vector<std::string> arguments;  // the command line without the program name
  bool skip_banner_wait = false;
  std::FILE* farewell_stream = stdout;  // where the farewell line goes (nullptr: nowhere)
};

// Runs ZEL on `terminal`; returns the exit code (0). `state` receives the start-up state
// (tests look at it).
int RunProgram(Terminal& terminal, const ProgramOptions& options, StartupState& state);

}  // namespace zel
