// The "File Type?" window: asks the type of a file whose extension is in no list.
#pragma once

#include <functional>
#include <string>

#include "data/file_types.h"
#include "terminal/console.h"

namespace zel {

// Shows a help topic (the caller knows where the help file is).
using ShowHelpTopic = std::function<void(std::uint32_t topic_offset)>;

// Offers the types of the table that have a choice, `preselected` marked (the first when it
// is not offered). The chosen type, or 0 when the user cancelled.
int AskFileType(Console& console, const std::string& file_name, FileType preselected,
                const ShowHelpTopic& help);

}  // namespace zel
