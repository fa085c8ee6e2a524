// Size limits of a truth table and its model.
#pragma once

#include <cstddef>

namespace zel {

inline constexpr int kMaxIndependentVariables = 12;
// Independent variables plus the dependent one; per-model-variable tables have this many slots.
inline constexpr int kMaxModelVariables = 13;
inline constexpr int kMaxConfigurations = 1 << kMaxIndependentVariables;  // 4096
inline constexpr int kMaxDataSetVariables = 255;
inline constexpr std::size_t kMaxVariableNameLength = 8;
inline constexpr std::size_t kTruthTableCaseIdLength = 12;

}  // namespace zel
