// The "Create Data File" dialog: the name under which an editor saves a new data file.
#pragma once

#include <string>

#include "model/function_record.h"
#include "system/dialog_choice.h"
#include "terminal/console.h"
#include "truthtable/new_data_file_name.h"

namespace zel {

// The field starts with `text` (ProposedDataFileName the first time) and `text` keeps what
// was typed. Ok with a usable name fills `name` (accepted); a name that cannot be used is
// refused with a message and the dialog stays. Cancel dismisses it. The record is
// not changed: it takes the name only once a save to it succeeded (UseNewDataFile).
DialogChoice NameNewDataFile(Console& console, const FunctionRecord& record, std::string& text,
                             NewDataFileName& name);

}  // namespace zel
