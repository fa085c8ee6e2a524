// Which parts of an editor's listing go to the file or printer: the items each editor
// offers and the bit set the user marks.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "system/dialog_choice.h"

namespace zel {

// One bit per listing part, in the order the items are offered.
using OutputItems = std::uint16_t;
inline constexpr OutputItems kOutputItemSource = 1;   // the source function from the log
inline constexpr OutputItems kOutputItemTable = 2;    // frequencies, or the raw data matrix
inline constexpr OutputItems kOutputItemCaseIds = 4;  // the CaseIDs of each line

// The editors that ask.
enum class ListingEditor { kTruthTableEditor, kFunctionViewer, kDataMatrixEditor, kFunctionMap };

struct OutputItemChoice {
  OutputItems bit = 0;
  std::string text;
};

// The items of an editor in bit order; the CaseIDs item only when the truth table has
// CaseIDs (never for the data matrix editor).
std::vector<OutputItemChoice> OfferedOutputItems(ListingEditor editor, bool has_case_ids);

// The answer of an editor's choose-what-to-output: go on (3) for a non-empty set,
// else stop (4).
DialogChoice OutputSelectionAnswer(OutputItems items);

}  // namespace zel
