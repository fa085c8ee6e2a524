// The complement of a minimized truth table or a hypothesis: every prime implicant of the
// configurations that the source neither had to explain nor covers with its terms.
#pragma once

#include <string>

#include "minimize/prime_implicant_progress.h"
#include "model/function_record.h"
#include "system/result_codes.h"

namespace zel {

// `result` holds a full copy of the source's model. Its kind becomes 2 (source minimized) or
// 5 (source a hypothesis). Answers what the prime implicant search answers (0, 303, 301, a
// spill file's DOS error).
ResultCode Complement(const FunctionRecord& source, FunctionRecord& result,
                      PrimeImplicantProgress& progress, const std::string& scratch_parent = "");

// Only the marks: 0 where the source's code meets its minimize mask, else 128 where a source
// term covers the configuration, else 64 (also the masks, letters, serial and kind).
void MarkComplement(const FunctionRecord& source, FunctionRecord& result);

}  // namespace zel
