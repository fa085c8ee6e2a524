// One command of the command line: its options, and its run on the parsed options. Each
// command is a file of its own; command_table.cpp lists them.
#pragma once

#include <cstdio>

#include "cli/argument_parser.h"
#include "cli/exit_status.h"
#include "data/default_settings.h"
#include "model/settings.h"

namespace zel {

// What a run is given: the settings read at start-up, where the results, the messages and
// the progress line go (progress nullptr: none).
struct CommandContext {
  Settings settings = DefaultSettings();
  std::FILE* out = stdout;
  std::FILE* err = stderr;
  std::FILE* progress = nullptr;
  bool alternative_chart_order = false;  // the /T switch before the command
};

class Command {
 public:
  virtual ~Command() = default;
  // Adds the command's options, bound to the command's own fields.
  virtual void DefineOptions(ArgumentParser& parser) = 0;
  // After a successful parse: the work, the results delivered.
  virtual CommandStatus Run(CommandContext& context) = 0;
};

}  // namespace zel
