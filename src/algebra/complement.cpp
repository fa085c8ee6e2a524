// The complement of a function.
#include "algebra/complement.h"

#include "algebra/covered_configurations.h"
#include "algebra/derived_function.h"

namespace zel {

// Marks what a function leaves open and derives the prime implicants of those configurations.
// MarkComplement sets the marks, and Complement then hands the same result to the shared search.
void MarkComplement(const FunctionRecord& source, FunctionRecord& result) {
  result.data_set_serial = source.data_set_serial;
  result.kind = source.kind == FunctionKind::kMinimized ? FunctionKind::kMinimizedComplement
                                                        : FunctionKind::kHypothesisComplement;
  PrepareDerivedFunction(result);
  result.minimized_set_letters = source.minimized_set_letters;
  result.dont_care_set_letters = source.dont_care_set_letters;
  const std::vector<std::uint8_t> covered = CoveredConfigurations(source);
  for (int c = 0; c < static_cast<int>(result.output_codes.size()); ++c) {
    OutputCode& code = result.output_codes[static_cast<std::size_t>(c)];
    // Tested before coverage, so a configuration to be explained gets 0 even when a term covers
    // it. Where the source holds no codes, OutputCodeAt gives 0 and coverage alone decides.
    if ((OutputCodeAt(source, c) & source.minimize_mask) != 0) {
      code = 0;
    } else {
      code = covered[static_cast<std::size_t>(c)] != 0 ? kOutputNotToBeCovered : kOutputToBeCovered;
    }
  }
}

ResultCode Complement(const FunctionRecord& source, FunctionRecord& result,
                      PrimeImplicantProgress& progress, const std::string& scratch_parent) {
  MarkComplement(source, result);
  return DerivedPrimeImplicants(result, progress, scratch_parent);
}

}  // namespace zel
