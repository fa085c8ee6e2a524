// The file-type dialog: the extension lists of the listed types, Save or Cancel.
#include "app/file_types_dialog.h"

#include <string>
#include <utility>
#include <vector>

#include "data/file_types.h"
#include "widgets/dialog_button.h"
#include "widgets/dialog_form.h"
#include "widgets/text_field.h"
#include "widgets/widget_colours.h"

namespace zel {
namespace {

constexpr int kSave = 7;
constexpr int kCancel = 8;
constexpr const char* kTitle = "Enter File Extensions, Including the .";

// Runs before the form handles a key and turns arrows and Enter into Tab or Shift-Tab. Left and
// Right stay as they are on a text field, where they move inside the text, but change the focus
// when a button has it. Enter leads on from a field and reaches a button unchanged, so it can
// still press it.
KeyCode TranslateKey(DialogForm& form, KeyCode key) {
  bool on_field = dynamic_cast<TextField*>(&form.Focused()) != nullptr;
  switch (key) {
    case keys::kEnter:
      return on_field ? keys::kTab : key;
    case keys::kUp:
      return keys::kShiftTab;
    case keys::kDown:
      return keys::kTab;
    case keys::kLeft:
      return on_field ? key : keys::kShiftTab;
    case keys::kRight:
      return on_field ? key : keys::kTab;
    default:
      return key;
  }
}

}  // namespace

ResultCode EditFileTypes(Console& console, Settings& settings) {
  Screen& screen = console.screen();
  // The dialog background: the main screen's desktop.
  const LogColours desktop = LogColoursFor(console.IsMonochrome());
  screen.Fill(1, 2, kScreenColumns, kScreenRows - 1, desktop.desktop, desktop.desktop_character);

  DialogForm form(6, 7, 75, 18, kTitle);
  form.SetInsertMode(true);
  form.SetHintColumn(3);
  // Field k is the list of type k, on the dialog's row k + 1.
  std::vector<std::pair<FileType, TextField*>> fields;
  for (const FileTypeRow& row : FileTypes()) {
    if (!row.listed) continue;
    TextField& field = form.Add<TextField>(15, row.type + 1, row.list_label, 53, 80);
    field.SetText(settings.Extensions(row.type));
    field.SetHint(std::string(row.list_files) + " (Default = " + row.default_list + ")");
    field.SetId(row.type);
    // The form's field is remembered by address and read after Run has returned, so it must live
    // as long as the form does.
    fields.emplace_back(row.type, &field);
  }
  DialogButton& save = form.Add<DialogButton>(18, 9, "  ~S~ave  ", keys::kAltS, kSave);
  save.SetHint("Save ALL Changes and Return to the Log");
  save.SetId(7);
  DialogButton& cancel = form.Add<DialogButton>(46, 9, " ~C~ancel ", keys::kAltC, kCancel);
  cancel.SetHint("Return to the Log WITHOUT Saving Any Changes");
  cancel.SetId(8);
  // Esc ends the form with the same result as the Cancel button, so both leave the settings alone.
  form.SetEscapeResult(kCancel);
  form.SetKeyTranslation(TranslateKey);

  int result = form.Run(console);
  // The settings change only here, after the form has closed with Save; then every listed type is
  // written back, edited or not.
  if (result == kSave)
    for (const auto& [type, field] : fields) settings.SetExtensions(type, field->Text());
  screen.WritePlain(1, kScreenRows, std::string(kScreenColumns, ' '));
  return result == kSave ? kOk : kCancelled;
}

}  // namespace zel
