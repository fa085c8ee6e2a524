// The three-condition table the map's text and figure tests draw: by configuration number
// (UNION is bit 0) every output, and two remainders (2 and 5).
#pragma once

#include "model/function_record.h"

namespace zel::testing_support {

inline FunctionRecord SmallMapTable() {
  FunctionRecord record;
  record.n = 3;
  record.configuration_mask = 7;
  record.variable_names = {"UNION", "WAGECUT", "LAYOFFS", "STRIKE"};
  record.output_codes = {kOutputZero, kOutputOne,     kOutputLogical,       kOutputOne,
                         kOutputZero, kOutputLogical, kOutputContradictory, kOutputDontCare};
  return record;
}

}  // namespace zel::testing_support
