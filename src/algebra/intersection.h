// The intersection of the functions marked in the log: every prime implicant of the
// configurations that each of them covers.
#pragma once

#include <string>
#include <vector>

#include "minimize/prime_implicant_progress.h"
#include "model/function_record.h"
#include "system/result_codes.h"

namespace zel {

// Same number of independent variables with the same names in the same order (the output
// variable is not compared).
bool SameVariables(const FunctionRecord& a, const FunctionRecord& b);

// The marks and the title lines, without the search: 101 when two neighbours of the list are
// not compatible, 102 when no configuration is covered by all of them, else 0 with every
// configuration marked 64 (covered by all) or 128 and the title lines "Intersection of" and
// the functions' pieces. `result` holds a full copy of one marked function's model; its kind
// becomes 6.
ResultCode PrepareIntersection(const std::vector<FunctionRecord*>& marked, FunctionRecord& result);

// PrepareIntersection, then every prime of the configurations marked 64 (0, 303, 301 or a
// spill file's DOS error; note that 101 is both "not compatible" and "disk full").
ResultCode Intersection(const std::vector<FunctionRecord*>& marked, FunctionRecord& result,
                        PrimeImplicantProgress& progress, const std::string& scratch_parent = "");

}  // namespace zel
