// The options that choose how a command minimizes: --method, --time-limit and --seed.
#pragma once

#include "cli/argument_parser.h"
#include "cli/minimization.h"

namespace zel {

void AddMinimizationMethodOptions(ArgumentParser& parser, MinimizationOptions& options);

}  // namespace zel
