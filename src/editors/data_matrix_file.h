// Saving the data matrix as a new native data file pair, row by row.
#pragma once

#include <list>

#include "data/native_writer.h"
#include "editors/data_row.h"
#include "model/function_record.h"
#include "truthtable/new_data_file_name.h"

namespace zel {

// The number (1-based) of the first row that the save would write but that has no output
// yet; 0 when there is none. Such a row cannot be saved: its dependent value is unknown.
int FirstRowWithoutOutput(const std::list<DataRow>& rows);

// The names file holds "CASEID" (with CaseIDs) and the model names; the data matrix a line
// per row in list order, except rows with output "L", rows whose independent values are all
// "-" and rows without output. The old pair is replaced only when the new one is complete.
DataFileSaveResult SaveDataMatrix(const std::list<DataRow>& rows, const FunctionRecord& record,
                                  const NewDataFileName& name);

}  // namespace zel
