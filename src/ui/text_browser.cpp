// The text browser.
#include "ui/text_browser.h"

#include "system/cp437.h"
#include "system/file_services.h"
#include "ui/output_dialog_parts.h"
#include "ui/output_error_box.h"
#include "ui/saved_cursor_and_status.h"
#include "widgets/dialog_form.h"
#include "widgets/text_view_window.h"

namespace zel {
namespace {

// Asks for a file name and shows the file in a scrolling window, with the key help on row 25.
// BrowseTextFile runs the form first, and the browser starts only after the file has loaded; a
// load error goes to the error box instead.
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
  // Taken before anything is drawn, so it holds the caller's row 25 and cursor.
  SavedCursorAndStatus saved(screen);

  DialogForm form(21, 7, 60, 13, "Browse Text File");
  form.SetColours(DialogColours(console.IsMonochrome()));
  form.SetHintColumn(3);
  auto& name = AddOutputNameField(form, window.GetOutputName(), "Name of the File to View");
  AddOkAndCancel(form, 6, 4, "View File", 24, 4, "DO NOT View File");

  // Ok on an empty name simply ends, without a message.
  if (form.Run(console) == kOutputDialogOk && !name.Text().empty()) {
    const std::string path = name.Text();
    TextViewWindow browser(x1, y1, x2, y2, FileNameOf(path));
    if (const OutputError error = browser.LoadFile(path); error != kNoOutputError) {
      ShowOutputErrorBox(console, error);
    } else {
      screen.WritePlain(1, kScreenRows, std::string(kScreenColumns, ' '));
      screen.WritePlain(2, kScreenRows, BrowseStatusText());
      browser.Run(console);
    }
  }
  // Each path comes through here, so the help text goes away even after an error. The cursor
  // follows when saved leaves its scope.
  saved.RestoreStatusLine();
}

}  // namespace zel
