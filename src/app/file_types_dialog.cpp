// The file-type dialog: six extension lists, Save or Cancel.
#include "app/file_types_dialog.h"

#include <array>

#include "widgets/dialog_button.h"
#include "widgets/dialog_form.h"
#include "widgets/text_field.h"
#include "widgets/widget_colours.h"

namespace zel {
namespace {

// Lets the user edit the extension lists of the data-file types and copies them into the settings
// only after Save. Each list has a text field whose number is also its index in the settings, and
// the form returns the number of the button that ended it. TranslateKey makes Enter and the arrows
// move between fields wherever the focused field does not need them itself.
constexpr int kSave = 7;
constexpr int kCancel = 8;
constexpr const char* kTitle = "Enter File Extensions, Including the .";

struct FieldText {
  const char* label;
  const char* hint;
};
// The order is fixed by the settings: entry 0 describes type 1, entry 1 type 2, and so on. Moving
// an entry would put its label on another type's list.
constexpr std::array<FieldText, kFileTypeCount> kFields = {{
    {"        ZEL:", "ZEL Data Files (Default = .ZVN .ZDM)"},
    {"      Gauss:", "Gauss System Files (Default = .DHT)"},
    {"  Lotus 123:", "Lotus 123 Files (Default = .WKS .WK1)"},
    {"      Stata:", "Stata System Files (Default = .DTA)"},
    {"Spss EXPORT:", "Spss EXPORT Files (Default = .XPT)"},
    {"     Systat:", "Systat System Files (Default = .SYS)"},
}};

KeyCode TranslateKey(DialogForm& form, KeyCode key) {
  bool on_field = dynamic_cast<TextField*>(&form.Focused()) != nullptr;
  switch (key) {
    case keys::kEnter:
      // Enter in a text field goes on to the next field instead of ending the dialog; on a button
      // it passes unchanged.
      return on_field ? keys::kTab : key;
    case keys::kUp:
      return keys::kShiftTab;
    case keys::kDown:
      return keys::kTab;
    case keys::kLeft:
      // Left and right stay with a text field for its cursor and change the focus only on the
      // buttons.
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
  // These pointers refer to fields created through the form, so they are used only while the form
  // exists.
  std::array<TextField*, kFileTypeCount> fields{};
  for (int k = 1; k <= kFileTypeCount; ++k) {
    const FieldText& text = kFields[static_cast<std::size_t>(k - 1)];
    // Types 1 to 6 take rows 2 to 7, which leaves row 8 free above the buttons in row 9.
    TextField& field = form.Add<TextField>(15, k + 1, text.label, 53, 80);
    field.SetText(settings.Extensions(k));
    field.SetHint(text.hint);
    field.SetId(k);
    fields[static_cast<std::size_t>(k - 1)] = &field;
  }
  DialogButton& save = form.Add<DialogButton>(18, 9, "  ~S~ave  ", keys::kAltS, kSave);
  save.SetHint("Save ALL Changes and Return to the Log");
  save.SetId(7);
  DialogButton& cancel = form.Add<DialogButton>(46, 9, " ~C~ancel ", keys::kAltC, kCancel);
  cancel.SetHint("Return to the Log WITHOUT Saving Any Changes");
  cancel.SetId(8);
  form.SetEscapeResult(kCancel);
  form.SetKeyTranslation(TranslateKey);

  int result = form.Run(console);
  // The settings are written here and nowhere earlier, so Cancel has nothing to undo. All lists
  // are replaced, including those left unchanged.
  if (result == kSave)
    for (int k = 1; k <= kFileTypeCount; ++k)
      settings.SetExtensions(k, fields[static_cast<std::size_t>(k - 1)]->Text());
  screen.WritePlain(1, kScreenRows, std::string(kScreenColumns, ' '));
  return result == kSave ? kOk : kCancelled;
}

}  // namespace zel
