// The error box of output and file loading: "File Error" or "Output Error" with the
// message of a DOS error number or of the program's own codes.
#pragma once

#include <string>
#include <vector>

#include "system/output_error.h"
#include "terminal/console.h"

namespace zel {

// The box's title and message lines for a code.
std::string OutputErrorTitle(OutputError error);
std::vector<std::string> OutputErrorLines(OutputError error);

// Shows the box and waits until it is closed.
void ShowOutputErrorBox(Console& console, OutputError error);

}  // namespace zel
