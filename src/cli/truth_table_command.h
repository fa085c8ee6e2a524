// zel truth-table FILE --outcome NAME --conditions LIST ...: the truth table of a data file.
#pragma once

#include <memory>

#include "cli/command.h"

namespace zel {

std::unique_ptr<Command> MakeTruthTableCommand();

}  // namespace zel
