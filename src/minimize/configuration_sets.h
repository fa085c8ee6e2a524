// The five configuration sets of a truth table (by output code) and what the user's marks
// make of them: the minimize, don't-care and excluded masks and their letters.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "model/function_record.h"
#include "model/output_codes.h"

namespace zel {

inline constexpr int kConfigurationSets = 5;

struct ConfigurationSet {
  char letter;          // '0', '1', '-', 'C', 'L'
  OutputCode code;      // 2^(position - 1)
  const char* item;     // the text of its item in both lists
  const char* summary;  // its label in the Truth Table Summary
};

// In position order.
extern const std::array<ConfigurationSet, kConfigurationSets> kConfigurationSetTable;

// The number of configurations of each set, by position.
std::array<int, kConfigurationSets> CountConfigurationSets(const std::vector<OutputCode>& outputs);
// OR of the codes of the non-empty sets.
OutputCode NonEmptySets(const std::array<int, kConfigurationSets>& counts);

enum class ConfigurationChoiceError {
  kNone,
  kNothingToMinimize,  // no set marked to minimize
  kNothingLeftOver,    // every non-empty set marked: the solution would be the null set
};

// The lines of the message that refuses a choice (kNone: none).
std::vector<std::string> ConfigurationChoiceErrorLines(ConfigurationChoiceError error);

// What to add to that message when the user asked to minimize the set of `letter` ('0' or
// '1') and it is empty: its cases, if any, lie in the contradictory configurations, which C
// marks. None for other letters or a set that is not empty.
std::vector<std::string> EmptySetLines(char letter,
                                       const std::array<int, kConfigurationSets>& counts);

// Rebuilds the record's minimize and don't-care masks and letters from the marks (by position;
// a set marked in both counts as minimize only) and, when they are valid, its excluded mask:
// the non-empty sets marked neither way.
ConfigurationChoiceError ApplyConfigurationChoice(
    FunctionRecord& record, const std::array<bool, kConfigurationSets>& minimize,
    const std::array<bool, kConfigurationSets>& dont_care, OutputCode non_empty);

}  // namespace zel
