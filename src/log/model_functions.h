// The further minimal models of a minimized function (All Minima), each made a minimized
// function of its own: the same data, model, configurations and method, its own terms and
// notes, its own minimization number.
#pragma once

#include "log/log.h"

namespace zel {

// Adds every further model of function `source` to the function table, in order, and empties
// the source's list; the caller renders them. Answers the index of the first one added (0 when
// there were none). The caller has made sure the table has room.
int AddModelFunctions(Log& log, int source);

}  // namespace zel
