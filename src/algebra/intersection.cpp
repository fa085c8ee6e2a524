// The intersection of marked functions.
#include "algebra/intersection.h"

#include "algebra/covered_configurations.h"
#include "algebra/derived_function.h"
#include "algebra/title_lines.h"

namespace zel {

// Marks the configurations covered by all the given functions and derives their prime implicants.
// PrepareIntersection checks compatibility through SameVariables, which wants equal names in equal
// order, then sets marks and title lines; Intersection searches only if that succeeds.
bool SameVariables(const FunctionRecord& a, const FunctionRecord& b) {
  if (a.n != b.n) return false;
  for (int i = 0; i < a.n; ++i) {
    if (a.variable_names[static_cast<std::size_t>(i)] !=
        b.variable_names[static_cast<std::size_t>(i)]) {
      return false;
    }
  }
  return true;
}

ResultCode PrepareIntersection(const std::vector<FunctionRecord*>& marked, FunctionRecord& result) {
  // Comparing neighbours is enough, since equality carries along the list. Writing k + 1 also
  // avoids wrapping below zero for an empty list.
  for (std::size_t k = 0; k + 1 < marked.size(); ++k) {
    if (!SameVariables(*marked[k], *marked[k + 1])) return kIntersectionNotCompatible;
  }
  // Sized by the result's own `n`, which must match the marked functions because their flags are
  // read by the same index.
  PrepareDerivedFunction(result);
  result.kind = FunctionKind::kIntersection;
  std::vector<std::uint8_t> in_all(result.output_codes.size(), 1);
  for (const FunctionRecord* function : marked) {
    const std::vector<std::uint8_t> covered = CoveredConfigurations(*function);
    // Flags 1, 1, 0 give 0: one function that misses the configuration removes it.
    for (std::size_t c = 0; c < in_all.size(); ++c) in_all[c] &= covered[c];
  }
  int count = 0;
  for (std::size_t c = 0; c < in_all.size(); ++c) {
    result.output_codes[c] = in_all[c] != 0 ? kOutputToBeCovered : kOutputNotToBeCovered;
    count += in_all[c];
  }
  // With no functions the flags all stay 1, so the count alone would not show an empty list.
  if (count == 0 || marked.empty()) return kIntersectionEmpty;
  TitleLines titles(FunctionKind::kIntersection, "Intersection of");
  for (std::size_t k = 0; k < marked.size(); ++k) {
    titles.Append(TitlePiece(*marked[k]) + (k + 1 < marked.size() ? " &" : ""));
  }
  result.title_lines = titles.Take();
  return kOk;
}

ResultCode Intersection(const std::vector<FunctionRecord*>& marked, FunctionRecord& result,
                        PrimeImplicantProgress& progress, const std::string& scratch_parent) {
  const ResultCode prepared = PrepareIntersection(marked, result);
  if (prepared != kOk) return prepared;
  return DerivedPrimeImplicants(result, progress, scratch_parent);
}

}  // namespace zel
