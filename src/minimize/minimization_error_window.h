// The box that says why a minimization stopped on its own (memory, scratch files), so that a
// truth table does not vanish from the log without a word.
#pragma once

#include <string>
#include <vector>

#include "system/result_codes.h"
#include "terminal/console.h"

namespace zel {

// The message lines for a code other than 0 and 303.
std::vector<std::string> MinimizationErrorLines(ResultCode code);

// Shows the "Error" box until Ok, F10 or Esc.
void ShowMinimizationError(Console& console, ResultCode code);

}  // namespace zel
