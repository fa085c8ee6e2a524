// The text browser.
#include "ui/text_browser.h"

#include "platform/dialog_button.h"
#include "platform/dialog_form.h"
#include "platform/text_field.h"
#include "platform/text_view_window.h"
#include "system/cp437.h"
#include "system/file_services.h"
#include "ui/output_error_box.h"

namespace zel {
namespace {

constexpr int kOkResult = 1;
constexpr int kCancelResult = 2;

// Enter in the field and Up/Down move between the items, Left/Right between the buttons.
KeyCode TranslateBrowseDialogKey(DialogForm& form, KeyCode key) {
  const bool in_field = dynamic_cast<TextField*>(&form.Focused()) != nullptr;
  if ((key == keys::kEnter && in_field) || key == keys::kDown) return keys::kTab;
  if (key == keys::kRight && !in_field) return keys::kTab;
  if (key == keys::kUp || (key == keys::kLeft && !in_field)) return keys::kShiftTab;
  return key;
}

std::string BrowseStatusText() {
  std::string text = "To View: ";
  text += static_cast<char>(cp437::kArrowUp);
  text += static_cast<char>(cp437::kArrowDown);
  text += static_cast<char>(cp437::kArrowRight);
  text += static_cast<char>(cp437::kArrowLeft);
  text += " Home End PgUp PgDn Ctrl-PgUp Ctrl-PgDn.  To Quit: Esc or Click ";
  text += static_cast<char>(cp437::kSquare);
  return text;
}

}  // namespace

void BrowseTextFile(OutputWindow& window, int x1, int y1, int x2, int y2) {
  window.SetOutputDialogColours();
  Console& console = window.GetConsole();
  Screen& screen = console.screen();
  const int cursor_column = screen.CursorColumn();
  const int cursor_row = screen.CursorRow();
  const CursorShape cursor_shape = screen.GetCursorShape();
  const SavedArea status = screen.Save(1, kScreenRows, kScreenColumns, kScreenRows);
  screen.WritePlain(1, kScreenRows, std::string(kScreenColumns, ' '));

  DialogForm form(21, 7, 60, 13, "Browse Text File");
  form.SetColours(DialogColours(console.IsMonochrome()));
  form.SetHintColumn(3);
  auto& name = form.Add<TextField>(10, 2, "File:", 26, kOutputNameMaxLength);
  name.SetText(window.GetOutputName());
  name.SetHint("Name of the File to View");
  auto& ok = form.Add<DialogButton>(6, 4, "   ~O~k   ", keys::kAltO, kOkResult);
  ok.SetHint("View File");
  auto& cancel = form.Add<DialogButton>(24, 4, " ~C~ancel ", keys::kAltC, kCancelResult);
  cancel.SetHint("DO NOT View File");
  form.SetKeyTranslation(TranslateBrowseDialogKey);

  if (form.Run(console) == kOkResult && !name.Text().empty()) {
    const std::string path = name.Text();
    TextViewWindow browser(x1, y1, x2, y2, FileNameOf(path));
    if (const ResultCode code = browser.LoadFile(path); code != kOk) {
      ShowOutputErrorBox(console, code);
    } else {
      screen.WritePlain(1, kScreenRows, std::string(kScreenColumns, ' '));
      screen.WritePlain(2, kScreenRows, BrowseStatusText());
      browser.Run(console);
    }
  }

  screen.WritePlain(1, kScreenRows, std::string(kScreenColumns, ' '));
  screen.Restore(status);
  screen.SetCursor(cursor_column, cursor_row);
  screen.SetCursorShape(cursor_shape);
}

}  // namespace zel
