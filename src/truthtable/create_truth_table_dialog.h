// The "Create A Truth Table" dialog: the names of an empty truth table whose data the
// editors then take in.
#pragma once

#include "model/function_record.h"
#include "system/dialog_choice.h"
#include "terminal/console.h"

namespace zel {

// Runs the dialog until Ok with names that can make a truth table (accepted: the record's
// CaseIDs, n, names, columns and configuration mask are set) or Cancel (dismissed, the record
// untouched). A name that cannot be used is refused with a message naming its field.
DialogChoice CreateTruthTable(Console& console, FunctionRecord& record);

}  // namespace zel
