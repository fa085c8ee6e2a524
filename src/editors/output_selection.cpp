// The listing items of the editors.
#include "editors/output_selection.h"

namespace zel {

// Builds the list of things an editor can put in its listing and turns the user's selection into a
// dialog answer. Each editor offers a source or function listing and its own main table or maps;
// the truth table editor and the function viewer add CaseIDs when the data has them. The data
// matrix editor and the function map ignore has_case_ids.
std::vector<OutputItemChoice> OfferedOutputItems(ListingEditor editor, bool has_case_ids) {
  switch (editor) {
    case ListingEditor::kTruthTableEditor: {
      std::vector<OutputItemChoice> items = {
          {kOutputItemSource, "Source Function Listing from Log"},
          {kOutputItemTable, "Table of Frequencies"}};
      if (has_case_ids)
        items.push_back({kOutputItemCaseIds, "CaseIDs Implied by Each Truth Table Term"});
      return items;
    }
    case ListingEditor::kFunctionViewer: {
      std::vector<OutputItemChoice> items = {{kOutputItemSource, "Function Listing from Log"},
                                             {kOutputItemTable, "Table of Frequencies"}};
      if (has_case_ids)
        items.push_back({kOutputItemCaseIds, "CaseIDs Implied by Each Function Term"});
      return items;
    }
    case ListingEditor::kDataMatrixEditor:
      return {{kOutputItemSource, "Source Function Listing from Log"},
              {kOutputItemTable, "Raw Data Matrix"}};
    case ListingEditor::kFunctionMap:
      return {{kOutputItemSource, "Function Listing from Log"},
              {kOutputItemTable, "Maps of the Configurations"}};
  }
  return {};
}

DialogChoice OutputSelectionAnswer(OutputItems items) {
  // Choosing no item counts as dismissing the dialog.
  return items != 0 ? DialogChoice::kAccepted : DialogChoice::kDismissed;
}

}  // namespace zel
