// Akers' method on a function record: reads its model and masks, appends the solution.
#include "minimize/akers_function.h"

#include <vector>

#include "model/function_record.h"
#include "model/term.h"
#include "system/memory.h"

namespace zel {

ResultCode MinimizeFast(FunctionRecord& function, const AkersOptions& options) {
  const AkersInput input{function.n, function.output_codes, function.minimize_mask,
                         function.dont_care_mask, function.excluded_mask};
  std::vector<AkersImplicant> solution;
  if (ResultCode code = RunAkers(input, options, solution); code != kOk) return code;
  for (const AkersImplicant& implicant : solution) {
    if (!HasMemoryFor(sizeof(Term))) return kOutOfMemory;
    function.terms.push_back(NewTerm(implicant.ones, implicant.zeros, function));
  }
  return kOk;
}

}  // namespace zel
