// The start-up banner "ZEL 3.0".
#pragma once

#include "app/startup_state.h"
#include "terminal/console.h"

namespace zel {

inline constexpr int kBannerMilliseconds = 2000;

// Draws the banner over the desktop, keeps it up for 2 seconds (not when the state says to
// skip the wait) and restores the normal background.
void ShowBanner(Console& console, const StartupState& state);

}  // namespace zel
