// The window for a chosen file that does not exist.
#pragma once

#include <string>

#include "terminal/console.h"

namespace zel {

// True for Again (choose another file), false for Cancel (and Esc).
bool MissingFileWindow(Console& console, const std::string& file_name);

}  // namespace zel
