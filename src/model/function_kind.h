// The kinds of function that the log holds.
#pragma once

#include <cstdint>

namespace zel {

enum class FunctionKind : std::uint8_t {
  kTruthTable = 0,
  kMinimized = 1,
  kMinimizedComplement = 2,
  kAssumptions = 3,
  kHypothesis = 4,
  kHypothesisComplement = 5,
  kIntersection = 6,
  kGraph = 7,
};

}  // namespace zel
