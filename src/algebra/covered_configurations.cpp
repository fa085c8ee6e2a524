// Which configurations the terms of a function cover.
#include "algebra/covered_configurations.h"

namespace zel {

std::vector<std::uint8_t> CoveredConfigurations(const FunctionRecord& function) {
  const Mask full = FullMask(function.n);
  std::vector<std::uint8_t> covered(std::size_t{full} + 1, 0);
  for (const Term& term : function.terms) {
    const Mask ones = static_cast<Mask>(term.ones_mask & full);
    const Mask dashes = DashMask(ones, static_cast<Mask>(term.zeros_mask & full), full);
    // Every subset of the dashes, the empty one last.
    Mask subset = dashes;
    for (;;) {
      covered[ones | subset] = 1;
      if (subset == 0) break;
      subset = static_cast<Mask>((subset - 1) & dashes);
    }
  }
  return covered;
}

OutputCode OutputCodeAt(const FunctionRecord& function, int c) {
  const auto index = static_cast<std::size_t>(c);
  return index < function.output_codes.size() ? function.output_codes[index] : OutputCode{0};
}

}  // namespace zel
