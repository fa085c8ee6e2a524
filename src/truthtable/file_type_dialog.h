// The "File Type?" window: asks the type of a file whose extension is in no list.
#pragma once

#include <functional>
#include <string>

#include "terminal/console.h"

namespace zel {

// Shows a help topic (the caller knows where the help file is).
using ShowHelpTopic = std::function<void(std::uint32_t topic_offset)>;

// The chosen type (1 native .. 6 SYSTAT), or 0 when the user cancelled.
int AskFileType(Console& console, const std::string& file_name, const ShowHelpTopic& help);

}  // namespace zel
