// Operations on the truth-table fields of a function record, and resolving an observed
// configuration's output.
#pragma once

#include <cstdint>

#include "model/output_codes.h"

namespace zel {

struct FunctionRecord;

// configuration mask := 2^n - 1.
void SetConfigurationMask(FunctionRecord& record);

// Bit i-1 set when model variable i (dependent: bit n) has its column among the first n+1
// missing columns.
void SetMissingMask(FunctionRecord& record);

// 2^n output codes (configuration mask + 1), all 0.
void AllocateOutputArray(FunctionRecord& record);

// Output character of an observed-output set (kSeenZero | kSeenOne | kSeenDontCare):
// '0', '1', '-' or 'C'; a don't care never overrides 0 or 1. An empty set gives 'L'.
char ResolveOutput(std::uint8_t observed);

// The output code (1, 2, 4, 8 or 16) of the same rules.
OutputCode ResolveOutputCode(std::uint8_t observed);

}  // namespace zel
