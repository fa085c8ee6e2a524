// The truth table of an analysis as text (the listing's lines), JSON and CSV.
#pragma once

#include <string>

#include "cli/analysis.h"
#include "cli/json_value.h"

namespace zel {

// The truth table's lines as the log lists them, the File Summary's counts, a line per
// configuration as the truth table editor lists them, and with `case_ids` its CaseIDs.
std::string TruthTableText(const Analysis& analysis, bool case_ids);

// The object every JSON result starts from: file, type, outcome, conditions, cases and
// configurations.
JsonValue TruthTableJson(const Analysis& analysis, bool case_ids);

// A header line, then a row per observed configuration: its value of each condition, the
// output, the cases by outcome value 0, 1 and -, and with `case_ids` the CaseIDs joined by ";".
std::string TruthTableCsv(const Analysis& analysis, bool case_ids);

}  // namespace zel
