// How a dialog without buttons of its own numbering was closed.
#pragma once

#include <cstdint>

namespace zel {

enum class DialogChoice : std::uint8_t {
  kAccepted,   // Ok, Enter on the chosen entry, a double click
  kDismissed,  // Cancel, Esc
};

}  // namespace zel
