// The truth table editor's work on the configuration list: recode maps and the outputs they
// give, the search for the next configuration with an output, the counts of configurations
// per output, and the texts of a configuration line and its expression.
#pragma once

#include <array>
#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/function_record.h"
#include "model/observed_configuration.h"

namespace zel {

// The recode map that changes nothing: outputs 0, 1 and don't care stay as they are.
inline constexpr std::string_view kNoRecode = "01-";

using Configurations = std::deque<ObservedConfiguration>;

// Configurations with output 0, 1, don't care and contradictory (other outputs count nowhere).
using OutputTally = std::array<int, 4>;
OutputTally CountOutputs(const Configurations& configurations);

// Every recode map := "01-" (the editor opens).
void ResetRecodeMaps(Configurations& configurations);

// The output character: the last character of the configuration's text.
char OutputOf(const ObservedConfiguration& configuration);

// Sets the recode map and the output it gives: the outputs the cases of the configuration
// get under the map, resolved as a truth table resolves them ('C' when 0 and 1 meet).
// A map character other than '0', '1' or '-' (an emptied field) keeps the old character.
void Recode(ObservedConfiguration& configuration, std::string_view map);

// The new output of the cases of a configuration whose output in the data was '0', '1' or
// anything else, under its recode map.
char RecodedValue(const ObservedConfiguration& configuration, char dependent_code);

// The output a search key stands for ('2' for '-', letters in upper case); 0 for other keys.
char SearchedOutput(int key);

// The first configuration after `current` (no wrap-around) whose output is `output`.
std::optional<std::size_t> FindNextOutput(const Configurations& configurations, std::size_t current,
                                          char output);

// The configuration line of the screen and the listing, 80 characters, column c at index
// c - 1: the text from column 4, and for outputs 0, 1 and don't care (base column 27, 47,
// 67) the recode mark ("0R") before the base, the count in 5 columns and the percentage in
// 3 columns from base + 7.
std::string ConfigurationLine(const ObservedConfiguration& configuration);

// The current configuration as an expression over the two expression rows (each starting at
// column 4): the names of the variables that are not "-" ("0" in lower case), then "= 0",
// "= 1", "= 0 OR 1", "= 0 AND 1" or "= UNKNOWN".
std::array<std::string, 2> ConfigurationExpression(const FunctionRecord& record,
                                                   const ObservedConfiguration& configuration);

// The four lines of the Old/New summary: label, opening count in 4, three blanks, current
// count in 4, one blank.
std::vector<std::string> SummaryCountLines(const OutputTally& opening, const OutputTally& current);

}  // namespace zel
