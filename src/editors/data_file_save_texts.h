// What the editors say about saving a new data file.
#pragma once

#include <string>
#include <vector>

#include "system/result_codes.h"

namespace zel {

// The "Error" box lines of a save that failed with a DOS error number.
std::vector<std::string> SaveErrorLines(ResultCode code);

// The "Warning" box lines after a save that had to change `count` CaseIDs.
std::vector<std::string> ChangedCaseIdLines(int count);

}  // namespace zel
