// The question before a listing goes into a file that exists: Replace, Append or Cancel.
#pragma once

#include <string>

#include "terminal/console.h"

namespace zel {

enum class ExistingFileAnswer { kReplace, kAppend, kCancel };

// `data_file`: the file is one a function of the log was read from.
ExistingFileAnswer AskAboutExistingFile(Console& console, const std::string& path, bool data_file);

}  // namespace zel
