// The Caps Lock and Num Lock indicators at row 1, columns 78 and 79, redrawn by the keyboard's
// idle procedure when the shift state changed.
#pragma once

#include "app/startup_state.h"
#include "terminal/console.h"

namespace zel {

// One call of the idle procedure. Where the terminal cannot tell the shift state the
// indicators stay blank.
void LockIndicatorHook(Console& console, StartupState& state);
// Installs it as the keyboard's idle procedure (state and console must outlive it).
void InstallLockIndicatorHook(Console& console, StartupState& state);

}  // namespace zel
