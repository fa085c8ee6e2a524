// The program's run from start-up to the farewell.
#include "app/program.h"

#include "app/banner.h"
#include "app/command_line.h"
#include "app/lock_indicator.h"
#include "app/main_loop.h"
#include "app/settings_file.h"
#include "system/file_services.h"
#include "terminal/console.h"

namespace zel {

// Runs one session: the command line fills the start-up state, a console shows the banner and the
// main loop, and the terminal is then closed. The farewell is printed after that, once the
// terminal is closed. The settings are saved last, with the changes the session made; the result
// is 0 even if saving fails.
int RunProgram(Terminal& terminal, const ProgramOptions& options, StartupState& state) {
  InterpretCommandLine(options.program_path, options.arguments, state);
  state.skip_banner_wait = options.skip_banner_wait;
  state.default_output_name = "ZEL.OUT";
  {
    // The inner block ends the console's life before the terminal beneath it is closed.
    Console console(terminal);
    console.SetMonochrome(state.force_monochrome || !terminal.HasColours());
    ShowBanner(console, state);
    LoadSettings(state.settings_file_path, state.settings);
    state.last_shift_state = 0;
    InstallLockIndicatorHook(console, state);
    if (CurrentDirectory(state.start_directory) != kOk) state.start_directory.clear();

    RunMainLoop(console, state);

    console.keyboard().ClearIdleProcedure();
    console.screen().Clear(0x07);
    console.screen().SetCursor(1, 1);
    console.screen().SetCursorShape(CursorShape::kUnderline);
    console.Refresh();
  }
  terminal.Close();
  if (options.farewell_stream != nullptr) {
    std::fprintf(options.farewell_stream, "%s\n", kFarewell);
    std::fflush(options.farewell_stream);
  }
  SaveSettings(state.settings_file_path, state.settings);
  return 0;
}

}  // namespace zel
