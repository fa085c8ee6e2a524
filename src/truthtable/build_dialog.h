// The build dialog: the variables and Select If conditions of a truth table on the open data
// file, the Boolean frequencies (Table), reading the cases (Ok) and the File Summary.
#pragma once

#include "data/data_set.h"
#include "system/result_codes.h"
#include "terminal/console.h"
#include "truthtable/file_type_dialog.h"

namespace zel {

// Runs the dialog on the data set's record (a new truth table, or one built before, whose
// entries are shown again). Returns 0 (Minimize: the truth table is complete, go on to
// minimization), kKeepTruthTable (Log: complete, store it without minimizing) or kCancelled.
// On 0 and kKeepTruthTable the record holds the model and its output code array and the data
// set the configuration list and the configuration tally.
ResultCode BuildTruthTable(Console& console, DataSet& data, const ShowHelpTopic& help);

}  // namespace zel
