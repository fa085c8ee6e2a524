// zel minimize FILE --outcome NAME --conditions LIST ...: the truth table of a data file
// minimized, with its complement and assumptions when asked.
#pragma once

#include <memory>

#include "cli/command.h"

namespace zel {

std::unique_ptr<Command> MakeMinimizeCommand();

}  // namespace zel
