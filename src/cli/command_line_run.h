// The command line's front end: `zel COMMAND ...`, `zel --help`, `zel --version`. The
// switches /B /T /D /H alone start the full screen instead.
#pragma once

#include <string>
#include <vector>

#include "cli/command.h"

namespace zel {

// One of the full screen's switches ("/B", "-t", "/Dpath"): "/" or "-" and a letter.
bool IsScreenSwitch(const std::string& argument);

// True when an argument other than the screen's switches is given: a command runs.
bool AsksForCommand(const std::vector<std::string>& arguments);

// Runs what the arguments ask for (the program's name left out, screen switches before the
// command skipped); the messages go to the context's error stream. Returns the exit status.
int RunCommandLine(const std::vector<std::string>& arguments, CommandContext& context);

}  // namespace zel
