// What the output dialogs share.
#include "ui/output_dialog_parts.h"

#include "ui/output_window.h"
#include "widgets/dialog_button.h"
#include "widgets/radio_group.h"

namespace zel {

// Adds the shared file field and buttons to a caller's form and makes arrows and Enter act as Tab
// or Shift-Tab, depending on the focused item. AddOkAndCancel installs that translation, so a form
// with only the name field does without it.
TextField& AddOutputNameField(DialogForm& form, const std::string& name, std::string hint) {
  auto& field = form.Add<TextField>(10, 2, "File:", 26, kOutputNameMaxLength);
  field.SetProposal(name);
  field.SetHint(std::move(hint));
  return field;
}

void AddOkAndCancel(DialogForm& form, int ok_column, int ok_row, std::string ok_hint,
                    int cancel_column, int cancel_row, std::string cancel_hint) {
  form.Add<DialogButton>(ok_column, ok_row, "   ~O~k   ", keys::kAltO, kOutputDialogOk)
      .SetHint(std::move(ok_hint));
  form.Add<DialogButton>(cancel_column, cancel_row, " ~C~ancel ", keys::kAltC, kOutputDialogCancel)
      .SetHint(std::move(cancel_hint));
  form.SetKeyTranslation(TranslateOutputDialogKey);
}

KeyCode TranslateOutputDialogKey(DialogForm& form, KeyCode key) {
  // The focused item's type decides: a radio group keeps Up and Down, a text field keeps Left and
  // Right. On a button all four arrows move the focus, while Enter passes through unchanged.
  const bool in_group = dynamic_cast<RadioGroup*>(&form.Focused()) != nullptr;
  const bool in_field = dynamic_cast<TextField*>(&form.Focused()) != nullptr;
  if (key == keys::kEnter && in_field) return keys::kTab;
  if ((key == keys::kRight && !in_field) || (key == keys::kDown && !in_group)) return keys::kTab;
  if ((key == keys::kLeft && !in_field) || (key == keys::kUp && !in_group)) {
    return keys::kShiftTab;
  }
  return key;
}

}  // namespace zel
