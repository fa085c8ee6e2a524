// The configuration marks and the primes of a derived function.
#include "algebra/derived_function.h"

#include "minimize/exact_minimization.h"

namespace zel {

// Resets the marks and masks of a new function and later searches its primes; callers write their
// marks between the two calls. `n` must already be set, since it fixes the number of codes.
void PrepareDerivedFunction(FunctionRecord& result) {
  result.output_codes.assign(std::size_t{FullMask(result.n)} + 1, 0);
  result.minimize_mask = kOutputToBeCovered;
  result.excluded_mask = kOutputNotToBeCovered;
  result.dont_care_mask = 0;
}

ResultCode DerivedPrimeImplicants(FunctionRecord& result, PrimeImplicantProgress& progress,
                                  const std::string& scratch_parent) {
  // The result starts as a copy, so old terms may still be there.
  result.terms.clear();
  return PrimeImplicants(result, false, progress, scratch_parent);
}

}  // namespace zel
