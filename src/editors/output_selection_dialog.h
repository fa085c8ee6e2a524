// The "Your Choice" dialog in which the user marks the parts of an editor's listing.
#pragma once

#include "editors/output_selection.h"
#include "terminal/console.h"

namespace zel {

// Every offered item marked at first; Ok gives the bits of the marked items, Cancel or any
// other ending 0. Row 25 from column 3 on is put back afterwards.
OutputItems OutputSelection(Console& console, ListingEditor editor, bool has_case_ids);

}  // namespace zel
