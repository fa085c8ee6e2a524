// The "Create Data File" dialog.
#include "truthtable/name_new_data_file_dialog.h"

#include "ui/output_dialog_parts.h"
#include "ui/output_window.h"
#include "widgets/dialog_form.h"
#include "widgets/message_box.h"
#include "widgets/text_field.h"

namespace zel {

// Runs a one-field form until ReadNewDataFileName accepts the name or the user cancels. The
// caller's text is refreshed on both ways out, so a later call can propose what was last typed.
// Whether the data file already exists is not asked here; NewDataFileExists answers that.
DialogChoice NameNewDataFile(Console& console, const FunctionRecord& record, std::string& text,
                             NewDataFileName& name) {
  DialogForm form(21, 9, 60, 15, "Create Data File");
  TextField& field = form.Add<TextField>(10, 2, "Name:", 26, kOutputNameMaxLength);
  field.SetProposal(text);
  field.SetHint("Enter a Name for the New Data File (ZEL will provide the Extensions)");
  AddOkAndCancel(form, 6, 4, "Write this New Data File to Disk", 24, 4,
                 "Return to Editor WITHOUT Creating a New Data File");
  form.SetEscapeResult(kOutputDialogCancel);
  while (form.Run(console) == kOutputDialogOk) {
    // Stored before the check, so even a refused name is kept.
    text = field.Text();
    const std::vector<std::string> problem = ReadNewDataFileName(text, record, name);
    if (problem.empty()) return DialogChoice::kAccepted;
    ShowMessageOver(console, form, "Error", problem);
    form.SetFocus(field);
  }
  text = field.Text();
  return DialogChoice::kDismissed;
}

}  // namespace zel
