// The screens' message lines as one line of text for standard error.
#pragma once

#include <string>
#include <vector>

#include "system/result_codes.h"

namespace zel {

// The lines trimmed and joined by blanks; a line that tells of a screen's keys ("Use Alt-V
// ...") ends the text.
std::string MessageText(const std::vector<std::string>& lines);

// What a DOS error means in words ("access denied"); "" for codes that are not DOS errors.
std::string DosErrorCause(ResultCode code);

}  // namespace zel
