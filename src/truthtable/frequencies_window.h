// The "Frequencies" window of the build dialog's Table button.
#pragma once

#include "data/data_set.h"
#include "terminal/console.h"

namespace zel {

// Shows the frequency table of the model variables until Ok (or Esc).
void ShowFrequencies(Console& console, const DataSet& data);

}  // namespace zel
