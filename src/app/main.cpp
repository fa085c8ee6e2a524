// Entry point of ZEL: the program on the curses terminal.
#include <cstdio>
#include <string>
#include <vector>

#include "app/program.h"
#include "system/file_services.h"
#include "terminal/curses_terminal.h"

int main(int argc, char** argv) {
  zel::ProgramOptions options;
  options.program_path = zel::ProgramPath();
  if (options.program_path.empty() && argc > 0) options.program_path = argv[0];
  for (int i = 1; i < argc; ++i) options.arguments.emplace_back(argv[i]);
  zel::CursesTerminal terminal;
  if (!terminal.Open()) {
    std::fprintf(stderr, "ZEL needs a terminal of at least 80 columns by 25 rows.\n");
    return 1;
  }
  zel::StartupState state;
  return zel::RunProgram(terminal, options, state);
}
