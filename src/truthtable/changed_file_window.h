// The warning that a data file changed since its truth table was built.
#pragma once

#include "terminal/console.h"

namespace zel {

// True when the user chose Ok (go on loading); Cancel and Esc give false.
bool ConfirmChangedFileWindow(Console& console);

}  // namespace zel
