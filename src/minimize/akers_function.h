// Akers' method on a function of the log: "Minimize fast".
#pragma once

#include "minimize/akers.h"
#include "system/result_codes.h"

namespace zel {

struct FunctionRecord;

// Minimizes the function's output codes with its minimize, don't-care and excluded masks and
// appends the solution to its term list, in the order the terms were finished (labels 0).
// Returns 0, 301 (memory reserve) or 303 (cancelled); on anything but 0 the caller deletes
// the function.
ResultCode MinimizeFast(FunctionRecord& function, const AkersOptions& options = {});

}  // namespace zel
