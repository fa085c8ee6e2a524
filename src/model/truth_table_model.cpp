// The truth-table fields of a function record, and output resolution.
#include "model/truth_table_model.h"

#include "model/function_record.h"
#include "model/observed_configuration.h"

namespace zel {

// Prepares a record's masks and output codes, and turns observed outputs into a code. The
// configuration mask comes from n and must be set before the output array, whose size depends on
// it.
void SetConfigurationMask(FunctionRecord& record) {
  record.configuration_mask = FullMask(record.n);
}

void SetMissingMask(FunctionRecord& record) {
  record.missing_mask = 0;
  const int model_variables = record.n + 1;
  for (int i = 0; i < model_variables && i < kMaxModelVariables; ++i) {
    for (int j = 0; j < model_variables && j < kMaxModelVariables; ++j) {
      const std::uint16_t missing = record.missing_columns[static_cast<std::size_t>(j)];
      // An empty slot (0) names no column.
      if (missing != 0 && missing == record.columns[static_cast<std::size_t>(i)]) {
        // The bit is the model variable's slot, not the position in missing_columns: with n = 2,
        // columns 3, 7, 5 and missing column 5 in any of the first three slots, the mask is 4.
        record.missing_mask |= static_cast<Mask>(1u << i);
      }
    }
  }
}

void AllocateOutputArray(FunctionRecord& record) {
  // Existing codes are discarded; n = 3 gives mask 7 and eight zeros.
  record.output_codes.assign(static_cast<std::size_t>(record.configuration_mask) + 1, 0);
}

OutputCode ResolveOutputCode(std::uint8_t observed) {
  const bool zero = observed & kSeenZero;
  const bool one = observed & kSeenOne;
  // Tested first, since both bits also satisfy the single tests. A don't care counts only without
  // 0 or 1: observed 6 gives kOutputOne.
  if (zero && one) return kOutputContradictory;
  if (zero) return kOutputZero;
  if (one) return kOutputOne;
  if (observed & kSeenDontCare) return kOutputDontCare;
  return kOutputLogical;
}

char ResolveOutput(std::uint8_t observed) { return OutputLetter(ResolveOutputCode(observed)); }

}  // namespace zel
