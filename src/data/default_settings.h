// The settings record of a first run, built from the table of file types.
#pragma once

#include "model/settings.h"

namespace zel {

// The mask "*.ZDM", the number of listed types and the default list of each (reserved bytes
// zero).
Settings DefaultSettings();

}  // namespace zel
