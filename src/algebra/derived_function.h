// What complement, assumptions and intersection share: the new function marks each
// configuration 64 (to be covered), 128 (not to be covered) or 0, and its terms are every
// prime implicant of the configurations marked 64, found with the progress display off.
#pragma once

#include <string>

#include "minimize/prime_implicant_progress.h"
#include "model/function_record.h"
#include "system/result_codes.h"

namespace zel {

// Output codes all 0 (2^n of them), minimize mask 64, excluded mask 128, no don't cares.
void PrepareDerivedFunction(FunctionRecord& result);

// Every prime of the configurations marked 64 into the (empty) term list, labels 0. 0, 303
// (Esc, which `progress` watches), 301, or a spill file's DOS error.
ResultCode DerivedPrimeImplicants(FunctionRecord& result, PrimeImplicantProgress& progress,
                                  const std::string& scratch_parent = "");

}  // namespace zel
