// The data set's list of observed configurations: emptying it, finishing it when reading
// ends, and turning it into the output code array.
#pragma once

#include <cstdint>

#include "system/result_codes.h"

namespace zel {

struct DataSet;

// Cases read, dropped and converted, the frequency table and totals and the tally := 0;
// the configuration list is freed.
void ResetAccumulation(DataSet& data);

// Frees every configuration with its CaseIDs; the list is empty, count 0.
void FreeConfigurations(DataSet& data);

// At the end of a read that builds a truth table: counts the configurations, merges each
// one's CaseID chains (class 0, 1, other) into the class-1 slot, sets the percentages
// (rounded half to even), appends the output character to the text and sets the tally to
// numbers of cases with output 0, 1, '-', 'C' (the fifth stays 0). 301 when merging the
// chains would break the heap reserve.
ResultCode FinishConfigurations(DataSet& data);

// Fills the output code array of data.truth_table from the list and sets the tally to
// numbers of configurations with output 0, 1, '-', 'C', 'L' (they sum to 2^n). A fully
// specified observation outweighs those that reach a configuration through don't cares.
// Allocates the array when its size does not match.
void BuildOutputArray(DataSet& data);

// count / total * 100, rounded to the nearest whole number, ties to even; 0 when total is 0.
std::uint16_t PercentHalfToEven(std::uint32_t count, std::uint32_t total);

}  // namespace zel
