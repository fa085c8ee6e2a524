// The box that says why a minimization stopped on its own (memory, scratch files), so that a
// truth table does not vanish from the log without a word.
#pragma once

#include <string>
#include <vector>

#include "minimize/minimization_errors.h"
#include "system/result_codes.h"
#include "terminal/console.h"

namespace zel {

// Shows the "Error" box until Ok, F10 or Esc.
void ShowMinimizationError(Console& console, ResultCode code);

}  // namespace zel
