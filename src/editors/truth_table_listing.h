// The listings of the truth table editor that are its own, as lines of text: the table of
// frequencies and the CaseIDs of each configuration (editor_listing.h has the others).
#pragma once

#include <string>
#include <vector>

#include "editors/truth_table_editing.h"
#include "model/function_record.h"

namespace zel {

// The table of frequencies. `box_rows` are the editor's screen rows 5 to 8 as plain text.
std::vector<std::string> TruthTableFrequencyLines(const FunctionRecord& record,
                                                  const Configurations& configurations,
                                                  const OutputTally& opening,
                                                  const std::string& status_text,
                                                  const std::vector<std::string>& box_rows);

// "CASEIDS FOR THE TRUTH TABLE", "", a line per CaseID block (the configuration's text and
// " =>" on its first), "".
std::vector<std::string> TruthTableCaseIdLines(const Configurations& configurations);

}  // namespace zel
