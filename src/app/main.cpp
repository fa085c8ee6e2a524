// Entry point of ZEL: the program on the curses terminal, or a command of the command line.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/program.h"
#include "app/settings_file.h"
#include "cli/command_line_run.h"
#include "cli/interruption.h"
#include "cli/progress_line.h"
#include "system/file_services.h"
#include "terminal/curses_terminal.h"

// Chooses between two ways of running: arguments that ask for a command are carried out without
// opening the curses terminal, and anything else starts the full-screen program. Both take the
// program path and arguments gathered at the start, and both return their result as the exit
// status. A terminal that cannot be opened ends the run with status 1 and a message on the error
// stream that fits the problem.
int main(int argc, char** argv) {
  zel::ProgramOptions options;
  options.program_path = zel::ProgramPath();
  // The name the program was called by is the fallback; argc is checked because argv may hold no
  // name at all.
  if (options.program_path.empty() && argc > 0) options.program_path = argv[0];
  for (int i = 1; i < argc; ++i) options.arguments.emplace_back(argv[i]);
  if (zel::AsksForCommand(options.arguments)) {
    // The settings file as the screens find it (/D included), read and never written.
    zel::StartupState state;
    // This has to come before LoadSettings, which reads from the settings path held in the state.
    zel::InterpretCommandLine(options.program_path, options.arguments, state);
    zel::CommandContext context;
    zel::LoadSettings(state.settings_file_path, context.settings);
    context.progress = zel::ProgressLine::TerminalStream();
    // The two flags have opposite senses: a default chart reduction of true means no alternative
    // order.
    context.alternative_chart_order = !state.default_chart_reduction;
    zel::StopAtOnceOnInterrupt();
    return zel::RunCommandLine(options.arguments, context);
  }
  zel::CursesTerminal terminal;
  if (!terminal.Open()) {
    const char* term = std::getenv("TERM");
    // An unset TERM gives a null pointer, from which no string may be built, so unset and empty
    // both show as "(not set)".
    const std::string name = term != nullptr && *term != '\0' ? term : "(not set)";
    switch (terminal.Problem()) {
      case zel::CursesTerminal::OpenProblem::kCannotAddressCursor:
        std::fprintf(stderr,
                     "ZEL needs a terminal that can place the cursor anywhere on the screen;\n"
                     "TERM=%s cannot. Run it in a terminal such as xterm or the Linux console\n"
                     "(TERM=xterm-256color, TERM=linux).\n",
                     name.c_str());
        break;
      case zel::CursesTerminal::OpenProblem::kUnknownTerminal:
        std::fprintf(stderr,
                     "ZEL does not know the terminal TERM=%s; set TERM to the terminal's type\n"
                     "(for example TERM=xterm-256color).\n",
                     name.c_str());
        break;
      // Any other problem is reported as a screen that is too small.
      default:
        std::fprintf(stderr,
                     "ZEL needs a terminal of at least 80 columns by 25 rows for its input "
                     "and output.\n");
        break;
    }
    return 1;
  }
  zel::StartupState state;
  return zel::RunProgram(terminal, options, state);
}
