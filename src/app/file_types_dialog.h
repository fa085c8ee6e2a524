// The file-type dialog: the extension lists of the listed file types (data/file_types.h).
#pragma once

#include "model/settings.h"
#include "system/result_codes.h"
#include "terminal/console.h"

namespace zel {

// kOk after Save (the lists replaced as typed), kCancelled after Cancel or Esc
// (settings unchanged). The file is written only at exit.
ResultCode EditFileTypes(Console& console, Settings& settings);

}  // namespace zel
