// Opening a data file: the "Select A File" dialog, the missing-file window, the file type
// from the extension lists (or the File Type? window) and loading the variable names.
#pragma once

#include <string>

#include "data/data_set.h"
#include "model/settings.h"
#include "system/result_codes.h"
#include "terminal/console.h"
#include "truthtable/file_type_dialog.h"

namespace zel {

// Lets the user pick a file for the data set's record and loads its variable names. The
// dialog starts in `directory` (then the directory of the file chosen) with the settings'
// last file mask, which it updates. Returns 0 when the names were loaded, kCancelled when
// the user cancelled, else the error of loading the names (kChangedFileDeclined included).
ResultCode OpenDataFile(Console& console, DataSet& data, Settings& settings, std::string& directory,
                        const ShowHelpTopic& help);

}  // namespace zel
