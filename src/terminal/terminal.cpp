// Defaults shared by the terminal back ends.
#include "terminal/terminal.h"

#include "system/clock.h"

namespace zel {

void Terminal::Pause(int ms) { SleepMilliseconds(ms); }

}  // namespace zel
