// The "Add Logical Configurations" dialog of the data matrix editor: the output value the
// added rows get.
#pragma once

#include <cstdint>
#include <optional>

#include "terminal/console.h"

namespace zel {

// The chosen row output byte (logical, 0, 1 or don't care); none after Cancel or Esc.
std::optional<std::uint8_t> AddLogicalDialog(Console& console);

}  // namespace zel
