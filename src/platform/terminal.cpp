// Defaults shared by the terminal back ends.
#include "platform/terminal.h"

#include "system/clock.h"

namespace zel {

void Terminal::Pause(int ms) { SleepMilliseconds(ms); }

}  // namespace zel
