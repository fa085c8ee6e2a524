// The main loop: runs the main screen until the user exits.
#pragma once

#include "app/command_runners.h"
#include "app/startup_state.h"
#include "terminal/console.h"

namespace zel {

// With the program's own working screens.
void RunMainLoop(Console& console, StartupState& state);
// With the given runners (tests give stand-ins).
void RunMainLoop(Console& console, StartupState& state, CommandRunners& runners);

}  // namespace zel
