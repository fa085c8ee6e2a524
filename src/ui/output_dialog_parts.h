// What the output dialogs (Save Output, Print Output, Browse Text File) share: the File
// field, the Ok and Cancel buttons and their keys.
#pragma once

#include <string>

#include "widgets/dialog_form.h"
#include "widgets/text_field.h"

namespace zel {

inline constexpr int kOutputDialogOk = 1;
inline constexpr int kOutputDialogCancel = 2;

// The "File:" field at row 2, column 10, 26 wide, starting with `name`.
TextField& AddOutputNameField(DialogForm& form, const std::string& name, std::string hint);

// "   ~O~k   " (Alt-O) and " ~C~ancel " (Alt-C) at their places, ending the form with
// kOutputDialogOk and kOutputDialogCancel; the form gets the output dialogs' key movement.
void AddOkAndCancel(DialogForm& form, int ok_column, int ok_row, std::string ok_hint,
                    int cancel_column, int cancel_row, std::string cancel_hint);

// Enter in the text field, Right and Left, and Up and Down outside a choice group move to
// the next or the prior item. In the text field Left and Right still move the text cursor.
KeyCode TranslateOutputDialogKey(DialogForm& form, KeyCode key);

}  // namespace zel
