// Where a command's results go: standard output, or the file of --output, replaced whole so
// that a failure (or Ctrl-C) leaves the file as it was.
#pragma once

#include <cstdio>
#include <string>

#include "cli/exit_status.h"

namespace zel {

CommandStatus DeliverOutput(const std::string& text, const std::string& path, std::FILE* out);

}  // namespace zel
