// Why a minimization stopped on its own (memory, scratch files), in the words the screens and
// the command line give.
#pragma once

#include <string>
#include <vector>

#include "system/result_codes.h"

namespace zel {

// The message lines for a code other than 0 and 303.
std::vector<std::string> MinimizationErrorLines(ResultCode code);

}  // namespace zel
