// The simplifying assumptions of a minimized truth table: every prime implicant of the
// don't-care configurations that its solution actually covers.
#pragma once

#include <string>

#include "minimize/prime_implicant_progress.h"
#include "model/function_record.h"
#include "system/result_codes.h"

namespace zel {

// `result` holds a full copy of the source's model; its kind becomes 3. 306 when the solution
// covers no don't care (no search is made), otherwise what the prime implicant search answers.
ResultCode Assumptions(const FunctionRecord& source, FunctionRecord& result,
                       PrimeImplicantProgress& progress, const std::string& scratch_parent = "");

// Only the marks: a don't care of the source is 64 when a source term covers it, else 128;
// every other configuration 0. Returns the number marked 64.
int MarkAssumptions(const FunctionRecord& source, FunctionRecord& result);

}  // namespace zel
