// Configuration sets and the masks of a minimization.
#include "minimize/configuration_sets.h"

namespace zel {

// Holds the five configuration sets and turns the user's marks on them into the masks and letters
// of a minimization. Position in this table is the common index: counts and marks are arrays in
// the same order, so reordering the entries also affects code that uses fixed positions. The
// counts yield the mask of non-empty sets, which ApplyConfigurationChoice then divides into
// minimize, don't care and excluded. The codes are combined with OR, so each must be a bit of its
// own.
const std::array<ConfigurationSet, kConfigurationSets> kConfigurationSetTable = {{
    {'0', kOutputZero, "Configurations with an Output Value of 0",
     " 0 Configurations              "},
    {'1', kOutputOne, "Configurations with an Output Value of 1",
     " 1 Configurations              "},
    {'-', kOutputDontCare, "Configurations with an Output Value of - (0 OR 1)",
     " - Configurations              "},
    {'C', kOutputContradictory, "Contradictory Configurations (Output Value of 0 AND 1)",
     " Contradictory Configurations  "},
    {'L', kOutputLogical, "Configurations that Exist Logically, but Not in the Data",
     " Logical Configurations        "},
}};

// A code must equal a set's code exactly; one that matches none is left out, so the counts can add
// up to less than the number of outputs.
std::array<int, kConfigurationSets> CountConfigurationSets(const std::vector<OutputCode>& outputs) {
  std::array<int, kConfigurationSets> counts{};
  for (OutputCode code : outputs) {
    for (int k = 0; k < kConfigurationSets; ++k) {
      if (code == kConfigurationSetTable[static_cast<std::size_t>(k)].code)
        ++counts[static_cast<std::size_t>(k)];
    }
  }
  return counts;
}

// Counts of 3, 5, 0, 0, 2 give kOutputZero | kOutputOne | kOutputLogical.
OutputCode NonEmptySets(const std::array<int, kConfigurationSets>& counts) {
  OutputCode mask = 0;
  for (int k = 0; k < kConfigurationSets; ++k) {
    if (counts[static_cast<std::size_t>(k)] > 0)
      mask |= kConfigurationSetTable[static_cast<std::size_t>(k)].code;
  }
  return mask;
}

std::vector<std::string> EmptySetLines(char letter,
                                       const std::array<int, kConfigurationSets>& counts) {
  // kConfigurationSets stands for "no such set". It is tested first in the next line, which keeps
  // counts[set] within the array.
  const std::size_t set = letter == '0' ? 0 : letter == '1' ? 1 : kConfigurationSets;
  if (set == kConfigurationSets || counts[set] > 0) return {};
  const std::string output(1, letter);
  // Position 3 is the 'C' entry of the table.
  const int contradictory = counts[3];
  if (contradictory == 0) return {"", " No Configuration has the Output " + output + ". "};
  // A configuration with a case of either output and none of its own set holds both.
  return {
      "", " No Configuration has the Output " + output + ": its Cases ",
      " lie in " + std::to_string(contradictory) +
          (contradictory == 1 ? " Contradictory Configuration " : " Contradictory Configurations "),
      " (Output Value of 0 AND 1). Press C to Mark ",
      std::string(contradictory == 1 ? " it" : " them") + " to MINIMIZE. "};
}

// Clears the old masks and letters first, so it can be called again after a refusal. A refusal
// leaves the new marks in the record but does not touch excluded_mask.
ConfigurationChoiceError ApplyConfigurationChoice(
    FunctionRecord& record, const std::array<bool, kConfigurationSets>& minimize,
    const std::array<bool, kConfigurationSets>& dont_care, OutputCode non_empty) {
  record.minimize_mask = 0;
  record.dont_care_mask = 0;
  record.minimized_set_letters.clear();
  record.dont_care_set_letters.clear();
  for (std::size_t k = 0; k < kConfigurationSets; ++k) {
    const ConfigurationSet& set = kConfigurationSetTable[k];
    if ((non_empty & set.code) == 0) continue;  // no item for an empty set
    // Testing minimize first keeps the two masks disjoint.
    if (minimize[k]) {
      record.minimize_mask |= set.code;
      record.minimized_set_letters += set.letter;
    } else if (dont_care[k]) {
      record.dont_care_mask |= set.code;
      record.dont_care_set_letters += set.letter;
    }
  }
  // Tested before the left-over sets, so marking everything as don't care is reported as nothing
  // to minimize.
  if (record.minimize_mask == 0) return ConfigurationChoiceError::kNothingToMinimize;
  // With sets 0, 1 and - present, minimizing 1 with - as don't care leaves set 0 to exclude.
  // Marking 0 as don't care too leaves nothing, and the choice is refused.
  const OutputCode left_over =
      static_cast<OutputCode>(non_empty & ~(record.minimize_mask | record.dont_care_mask));
  if (left_over == 0) return ConfigurationChoiceError::kNothingLeftOver;
  record.excluded_mask = left_over;
  return ConfigurationChoiceError::kNone;
}

std::vector<std::string> ConfigurationChoiceErrorLines(ConfigurationChoiceError error) {
  switch (error) {
    case ConfigurationChoiceError::kNone:
      return {};
    case ConfigurationChoiceError::kNothingToMinimize:
      return {" You Cannot Minimize a Truth Table that ",
              " contains NO Configurations. Therefore, ", " you must MARK at least one set of the ",
              " Configurations to MINIMIZE. "};
    case ConfigurationChoiceError::kNothingLeftOver:
      // Leaves the switch for the final return, so every path returns a value.
      break;
  }
  return {" You Cannot Minimize a Truth Table that ",
          " Uses ALL of the Configurations. The ",
          " Solution for such a Truth Table is simply ",
          " the Null Set. Therefore, you must CLEAR",
          " at least one set of Configurations from",
          " either the Configurations to MINIMIZE",
          " or the DON'T CARES."};
}

}  // namespace zel
