// zel map FILE --outcome NAME --conditions LIST ...: the truth table of a data file as
// Karnaugh maps, or with --outputs (or --dont-cares) the minimized function's maps with its
// terms, as text or as an SVG figure.
#pragma once

#include <memory>

#include "cli/command.h"

namespace zel {

std::unique_ptr<Command> MakeMapCommand();

}  // namespace zel
