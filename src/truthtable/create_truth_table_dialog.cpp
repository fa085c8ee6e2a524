// The "Create A Truth Table" dialog.
#include "truthtable/create_truth_table_dialog.h"

#include <array>

#include "truthtable/new_truth_table.h"
#include "ui/output_dialog_parts.h"
#include "widgets/dialog_form.h"
#include "widgets/message_box.h"
#include "widgets/static_text.h"
#include "widgets/text_field.h"

namespace zel {
namespace {

// Builds a form of twelve column fields, a dependent variable and a CaseID answer, then loops on
// it. Each Ok copies the field texts into a plain entries struct that CheckNewTruthTable judges.
// Only a check without a message lets SetNewTruthTable write the record; a refusal shows the
// message and runs the same form again.
constexpr int kRowsPerColumn = 6;
constexpr int kNameLength = 8;

}  // namespace

DialogChoice CreateTruthTable(Console& console, FunctionRecord& record) {
  DialogForm form(14, 4, 67, 19, "Create A Truth Table");
  form.Add<StaticText>(16, 2, "Independent Variables");
  std::array<TextField*, kNewTruthTableColumns> columns{};
  for (int k = 1; k <= kNewTruthTableColumns; ++k) {
    const bool left = k <= kRowsPerColumn;
    // Columns 1 to 6 fill rows 3 to 8 on the left; column 7 starts again at 3 + 7 - 1 - 6 = row 3
    // on the right.
    const int row = 3 + (left ? k - 1 : k - 1 - kRowsPerColumn);
    TextField& field = form.Add<TextField>(left ? 13 : 40, row, "Column " + std::to_string(k),
                                           kNameLength, kNameLength);
    field.SetHint("Enter a Maximum of 12 Independent Variable Names of 8 or Fewer Characters");
    // The form keeps the controls, so these pointers may be used only while it lives.
    columns[static_cast<std::size_t>(k - 1)] = &field;
  }
  TextField& dependent =
      form.Add<TextField>(23, 10, "Dependent Variable:", kNameLength, kNameLength);
  dependent.SetHint("Enter a Dependent Variable Name of 8 or Fewer Characters");
  TextField& case_ids = form.Add<TextField>(23, 11, "Case IDs? (Y/N):", 1, 1);
  case_ids.SetHint("Press Y if you want to Include CaseIDs, N if you Do Not");
  // An empty answer gets past this filter and the check; SetNewTruthTable then takes it as no
  // CaseIDs.
  case_ids.SetAllowedCharacters("YyNn");
  AddOkAndCancel(form, 12, 13,
                 "Create a Truth Table using the Current Dependent and Independent Variables", 32,
                 13, "Return to the Log WITHOUT Creating a Truth Table");
  form.SetEscapeResult(kOutputDialogCancel);

  while (form.Run(console) == kOutputDialogOk) {
    NewTruthTableEntries entries;
    for (std::size_t k = 0; k < columns.size(); ++k) entries.independent[k] = columns[k]->Text();
    entries.dependent = dependent.Text();
    entries.case_ids = case_ids.Text();
    const NewTruthTableCheck check = CheckNewTruthTable(entries);
    if (check.message.empty()) {
      SetNewTruthTable(entries, record);
      return DialogChoice::kAccepted;
    }
    ShowMessageOver(console, form, "Error", check.message);
    // Fields count from 1, so column 5 is columns[4]. kDependentField is 13 and would index past
    // the array, so it is tested first.
    form.SetFocus(check.field == kDependentField
                      ? static_cast<DialogControl&>(dependent)
                      : *columns[static_cast<std::size_t>(check.field - 1)]);
  }
  return DialogChoice::kDismissed;
}

}  // namespace zel
