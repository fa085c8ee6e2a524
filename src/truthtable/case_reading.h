// The loader steps around the readers: loading the variable names (with the changed-file
// check), reading the cases into a truth table, and computing the Boolean frequencies.
#pragma once

#include <string>
#include <string_view>

#include "data/data_set.h"
#include "system/result_codes.h"
#include "truthtable/case_reading_ui.h"

namespace zel {

// Reads the variable names of the record's file. A record that already carries a file date
// and time (its truth table was built before) is checked against the file's: when they
// differ the user is warned and may decline (502, nothing read). Reader errors are shown.
ResultCode LoadVariableNames(DataSet& data, CaseReadingUi& ui);

// Reads every case into the configuration list and finishes it. 501 when no case entered
// the truth table. The record's n, columns and missing mask must be set.
ResultCode ReadTruthTable(DataSet& data, CaseReadingUi& ui);

// After valid build entries (ValidateBuildEntries): the record's model made ready, the list
// emptied (a read never adds to the list of a truth table built before), the cases read. On
// 501 the list is emptied again. The build dialog's Ok and the command line read this way.
ResultCode ReadBuiltTruthTable(DataSet& data, CaseReadingUi& ui);

// After a read that succeeded: the record's output code array from the list; the tally then
// counts configurations instead of cases.
void CompleteTruthTable(DataSet& data);

// Counts the frequencies of the model variables. The caller has set the frequency table
// and totals to 0 and the missing mask.
ResultCode ComputeFrequencies(DataSet& data, CaseReadingUi& ui);

// Sets the frequency table and the three frequency totals to 0.
void ResetFrequencies(DataSet& data);

}  // namespace zel
