// The NOTE window: the note of a function in a memo field of 64 lines by 70 columns, with
// Save, Cancel and Help. Save replaces the note in the record and in the log; Cancel and Esc
// change nothing.
#pragma once

#include "log/log.h"
#include "terminal/console.h"
#include "truthtable/file_type_dialog.h"

namespace zel {

void EditNoteWindow(Console& console, Log& log, int index, const ShowHelpTopic& help);

}  // namespace zel
