// The main loop: runs the main screen until the user exits.
#pragma once

#include "app/startup_state.h"
#include "platform/console.h"

namespace zel {

void RunMainLoop(Console& console, StartupState& state);

}  // namespace zel
