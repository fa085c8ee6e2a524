// The commands of the command line, in the order the help lists them.
#pragma once

#include <memory>
#include <span>

#include "cli/command.h"

namespace zel {

struct CommandEntry {
  const char* name;     // "truth-table"
  const char* summary;  // one line for the help
  std::unique_ptr<Command> (*make)();
};

std::span<const CommandEntry> Commands();

}  // namespace zel
