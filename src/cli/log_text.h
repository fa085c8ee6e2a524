// The functions of an analysis rendered into its log, and the log's lines as Save Output
// writes them (without the date line, so that a script's results repeat exactly).
#pragma once

#include <string>

#include "log/log.h"

namespace zel {

// Renders function `index` at the end of the log's lines, as the log does after a command.
void RenderAtEnd(Log& log, int index);

// A line end, then every line of the log with its line end.
std::string LogText(const Log& log);

}  // namespace zel
