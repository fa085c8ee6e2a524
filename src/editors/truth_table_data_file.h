// Saving the edited truth table as a new native data file pair, case by case with the
// recoded outputs.
#pragma once

#include "data/data_set.h"
#include "data/native_writer.h"
#include "truthtable/new_data_file_name.h"

namespace zel {

// The names file holds "CASEID" (with CaseIDs) and the model names; the data matrix one
// line per case: its CaseID (blank: "."), the independent values of its configuration and
// the recoded output it gets for the output it had. Without CaseIDs each configuration
// gives as many lines per output as it has cases with that output. The old pair is replaced
// only when the new one is complete.
DataFileSaveResult SaveAsDataFile(const DataSet& data, const NewDataFileName& name);

}  // namespace zel
