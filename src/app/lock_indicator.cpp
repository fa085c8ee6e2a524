// Caps Lock and Num Lock indicators.
#include "app/lock_indicator.h"

namespace zel {

// Redraws both lock indicators when the keyboard's shift state differs from the one last drawn;
// the remembered state keeps the frequent idle calls from writing to the screen each time.
void LockIndicatorHook(Console& console, StartupState& state) {
  std::uint8_t shift = console.keyboard().ShiftState();
  if (shift == state.last_shift_state) return;
  Screen& screen = console.screen();
  screen.WritePlain(78, 1, (shift & kShiftStateCapsLock) ? "C" : " ");
  screen.WritePlain(79, 1, (shift & kShiftStateNumLock) ? "N" : " ");
  state.last_shift_state = shift;
}

void InstallLockIndicatorHook(Console& console, StartupState& state) {
  console.keyboard().SetIdleProcedure([&console, &state] { LockIndicatorHook(console, state); });
}

}  // namespace zel
