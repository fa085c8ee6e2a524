// The main loop: an empty log and its window, until the user confirms Exit. Restart and
// deleting the last function start again with an empty log.
#include "app/main_loop.h"

#include "app/log_window.h"
#include "app/screen_command_runners.h"
#include "data/data_set.h"
#include "log/log.h"

namespace zel {

void RunMainLoop(Console& console, StartupState& state, CommandRunners& runners) {
  KeyCode ending = keys::kNone;
  do {
    PaintMainScreen(console.screen(), LogColoursFor(console.IsMonochrome()));
    DataSet data;
    Log log(&data);
    LogWindow window(console, state, log, data, runners);
    window.SetPendingKey(keys::kAltF);
    window.Run();
    ending = window.EndingKey();
    ClearDataSet(data);
  } while (ending != keys::kAltX);
}

void RunMainLoop(Console& console, StartupState& state) {
  ScreenCommandRunners runners(console, state);
  RunMainLoop(console, state, runners);
}

}  // namespace zel
