// The log's lines as a listing shows them: what Save Output writes for each display line.
#pragma once

#include <string>

#include "model/display_line.h"

namespace zel {

// The line's text, a note line with "#" in place of its marker.
std::string LogListingText(const DisplayLine& line);

}  // namespace zel
