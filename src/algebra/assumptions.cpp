// The assumptions of a minimized truth table.
#include "algebra/assumptions.h"

#include "algebra/covered_configurations.h"
#include "algebra/derived_function.h"

namespace zel {

// Finds which don't cares a solution relied on and derives the prime implicants of just those.
// MarkAssumptions marks and counts them from the source's codes and covered configurations;
// Assumptions starts the search only when the count is not zero. The source is only read.
int MarkAssumptions(const FunctionRecord& source, FunctionRecord& result) {
  result.data_set_serial = source.data_set_serial;
  result.kind = FunctionKind::kAssumptions;
  // Must precede the loop: it sets every code to 0, and configurations skipped there keep that
  // value.
  PrepareDerivedFunction(result);
  result.minimized_set_letters = source.minimized_set_letters;
  result.dont_care_set_letters = source.dont_care_set_letters;
  const std::vector<std::uint8_t> covered = CoveredConfigurations(source);
  int used = 0;
  for (int c = 0; c < static_cast<int>(result.output_codes.size()); ++c) {
    if ((OutputCodeAt(source, c) & source.dont_care_mask) == 0) continue;
    const bool is_used = covered[static_cast<std::size_t>(c)] != 0;
    result.output_codes[static_cast<std::size_t>(c)] =
        is_used ? kOutputToBeCovered : kOutputNotToBeCovered;
    used += is_used ? 1 : 0;
  }
  return used;
}

ResultCode Assumptions(const FunctionRecord& source, FunctionRecord& result,
                       PrimeImplicantProgress& progress, const std::string& scratch_parent) {
  if (MarkAssumptions(source, result) == 0) return kNoDontCareUsed;
  return DerivedPrimeImplicants(result, progress, scratch_parent);
}

}  // namespace zel
