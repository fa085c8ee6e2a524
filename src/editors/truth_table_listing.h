// The listings of the truth table editor, as lines of text: the source section, the table
// of frequencies, the CaseIDs of each configuration and the header of a screen listing.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "editors/truth_table_editing.h"
#include "model/display_line.h"
#include "model/function_record.h"

namespace zel {

// "", "TRUTH TABLE SOURCE", "", the source function's lines, "". With the whole function:
// its lines up to its separator; otherwise its leading descriptive lines. `first` is the
// function's first line in the log (none: no lines).
std::vector<std::string> TruthTableSourceLines(std::optional<LineIterator> first,
                                               bool whole_function);

// The table of frequencies. `box_rows` are the editor's screen rows 5 to 8 as plain text.
std::vector<std::string> TruthTableFrequencyLines(const FunctionRecord& record,
                                                  const Configurations& configurations,
                                                  const OutputTally& opening,
                                                  const std::string& status_text,
                                                  const std::vector<std::string>& box_rows);

// "CASEIDS FOR THE TRUTH TABLE", "", a line per CaseID block (the configuration's text and
// " =>" on its first), "".
std::vector<std::string> TruthTableCaseIdLines(const Configurations& configurations);

// Before the rows of a screen listing: "", "File : " + name, the model lines, "".
std::vector<std::string> TruthTableScreenHeaderLines(const FunctionRecord& record);

}  // namespace zel
