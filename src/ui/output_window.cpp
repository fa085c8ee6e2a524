// The base of every window whose contents can be saved to a file or printed.
#include "ui/output_window.h"

#include <vector>

#include "platform/date_time_text.h"
#include "platform/dialog_button.h"
#include "platform/dialog_form.h"
#include "platform/radio_group.h"
#include "platform/text_field.h"
#include "system/file_services.h"
#include "ui/output_error_box.h"
#include "ui/plain_text.h"

namespace zel {
namespace {

constexpr int kOkResult = 1;
constexpr int kCancelResult = 2;
constexpr int kAllItem = 1;
constexpr int kReplaceItem = 1;
constexpr int kAppendItem = 2;

// Enter in the text field, Right and Left, and Up and Down outside a choice group move to
// the next or the prior item. In the text field Left and Right still move the text cursor.
KeyCode TranslateOutputDialogKey(DialogForm& form, KeyCode key) {
  const bool in_group = dynamic_cast<RadioGroup*>(&form.Focused()) != nullptr;
  const bool in_field = dynamic_cast<TextField*>(&form.Focused()) != nullptr;
  if (key == keys::kEnter && in_field) return keys::kTab;
  if ((key == keys::kRight && !in_field) || (key == keys::kDown && !in_group)) return keys::kTab;
  if ((key == keys::kLeft && !in_field) || (key == keys::kUp && !in_group)) {
    return keys::kShiftTab;
  }
  return key;
}

// Mouse and cursor, and row 25, as they were before a dialog.
class SavedDialogState {
 public:
  explicit SavedDialogState(Screen& screen)
      : screen_(screen),
        column_(screen.CursorColumn()),
        row_(screen.CursorRow()),
        shape_(screen.GetCursorShape()),
        status_(screen.Save(1, 25, kScreenColumns, 25)) {
    screen_.WritePlain(1, 25, std::string(kScreenColumns, ' '));
  }
  void RestoreStatusLine() { screen_.Restore(status_); }
  ~SavedDialogState() {
    screen_.SetCursor(column_, row_);
    screen_.SetCursorShape(shape_);
  }
  SavedDialogState(const SavedDialogState&) = delete;
  SavedDialogState& operator=(const SavedDialogState&) = delete;

 private:
  Screen& screen_;
  int column_;
  int row_;
  CursorShape shape_;
  SavedArea status_;
};

}  // namespace

OutputWindow::OutputWindow(Console& console)
    : console_(console), output_dialog_colours_(DialogColours(console.IsMonochrome())) {}

OutputWindow::~OutputWindow() = default;

void OutputWindow::SetOutputDialogColours() {
  output_dialog_colours_ = DialogColours(console_.IsMonochrome());
}

void OutputWindow::SetOtherDialogColours() {}

ResultCode OutputWindow::WriteOutputHeader(OutputDestination&) { return kOk; }
ResultCode OutputWindow::WriteOutputTitle(OutputDestination&) { return kOk; }
ResultCode OutputWindow::OutputHook(OutputDestination&) { return kOk; }
ResultCode OutputWindow::WriteListingBody(OutputDestination&) { return kOk; }
int OutputWindow::ChooseWhatToOutput() { return kOutputGoOn; }

void OutputWindow::SaveOutputDialog(int x1, int y1, int x2, int y2) {
  SetOutputDialogColours();
  Screen& screen = console_.screen();
  SavedDialogState saved(screen);

  DialogForm form(21, 7, 60, 17, "Save Output");
  form.SetColours(output_dialog_colours_);
  form.SetHintColumn(3);
  auto& name = form.Add<TextField>(10, 2, "File:", 26, kOutputNameMaxLength);
  name.SetText(output_file_name_);
  name.SetHint("Enter Name of Output File.  DO NOT USE THE SAME NAME AS YOUR DATA FILE.");
  auto& how_much = form.Add<RadioGroup>(4, 4, "How Much?");
  how_much.AddItem("~A~ll", keys::kAltA);
  how_much.AddItem("~S~creen", keys::kAltS);
  how_much.SetSelected(kAllItem);
  auto& method = form.Add<RadioGroup>(22, 4, "Method:");
  method.AddItem("~R~eplace", keys::kAltR);
  method.AddItem("a~P~pend", keys::kAltP);
  method.SetHint("Replace=Start A New Output Listing   Append=Add Results to Current Listing");
  method.SetSelected(FileExists(output_file_name_) ? kAppendItem : kReplaceItem);
  auto& ok = form.Add<DialogButton>(6, 8, "   ~O~k   ", keys::kAltO, kOkResult);
  ok.SetHint("Save Output");
  auto& cancel = form.Add<DialogButton>(24, 8, " ~C~ancel ", keys::kAltC, kCancelResult);
  cancel.SetHint("DO NOT Save Output");
  form.SetKeyTranslation(TranslateOutputDialogKey);

  const int result = form.Run(console_);
  saved.RestoreStatusLine();
  if (result != kOkResult || ChooseWhatToOutput() != kOutputGoOn) return;
  output_file_name_ = name.Text();
  output_mode_ = method.Selected() == kAppendItem ? OutputMode::kAppend : OutputMode::kReplace;
  if (how_much.Selected() == kAllItem) {
    WriteAll();
  } else {
    WriteScreenArea(x1, y1, x2, y2);
  }
}

void OutputWindow::PrintOutputDialog(int x1, int y1, int x2, int y2) {
  SetOutputDialogColours();
  Screen& screen = console_.screen();
  SavedDialogState saved(screen);

  DialogForm form(21, 7, 60, 13, "Print Output");
  form.SetColours(output_dialog_colours_);
  form.SetHintColumn(3);
  auto& how_much = form.Add<RadioGroup>(4, 2, "How Much?");
  how_much.AddItem("~A~ll", keys::kAltA);
  how_much.AddItem("~S~creen", keys::kAltS);
  how_much.SetSelected(kAllItem);
  auto& ok = form.Add<DialogButton>(24, 2, "   ~O~k   ", keys::kAltO, kOkResult);
  ok.SetHint("Start Printing Output");
  auto& cancel = form.Add<DialogButton>(24, 4, " ~C~ancel ", keys::kAltC, kCancelResult);
  cancel.SetHint("DO NOT Print Output");
  form.SetKeyTranslation(TranslateOutputDialogKey);

  const int result = form.Run(console_);
  saved.RestoreStatusLine();
  if (result != kOkResult || ChooseWhatToOutput() != kOutputGoOn) return;
  output_mode_ = OutputMode::kPrinter;
  if (how_much.Selected() == kAllItem) {
    WriteAll();
  } else {
    WriteScreenArea(x1, y1, x2, y2);
  }
}

ResultCode OutputWindow::WriteHeaderLine(OutputDestination& out) {
  if (output_title_.empty()) return kOk;
  return out.WriteLine(output_title_ + "   " + TodayDateText() + "   " + NowTimeText());
}

ResultCode OutputWindow::OpenOutput(OutputDestination& out) {
  const ResultCode code = out.Open(output_mode_, output_file_name_);
  if (code != kOk) return code;
  return WriteHeaderLine(out);
}

void OutputWindow::ShowProgress() {
  if (progress_column_ <= 0 || progress_row_ <= 0) return;
  console_.screen().WritePlain(
      progress_column_, progress_row_,
      output_mode_ == OutputMode::kPrinter ? " Printing... " : " Saving...   ");
  console_.Refresh();
}

void OutputWindow::ClearProgress() {
  if (progress_column_ <= 0 || progress_row_ <= 0) return;
  console_.screen().WritePlain(1, progress_row_, std::string(kScreenColumns, ' '));
}

ResultCode OutputWindow::WriteAll() {
  OutputDestination out(printer_command_);
  ResultCode code = OpenOutput(out);
  if (code == kOk && title_option_) code = WriteOutputTitle(out);
  if (code == kOk) {
    ShowProgress();
    code = WriteListingBody(out);
    if (code == kOk && trailer_option_) code = OutputHook(out);
    ClearProgress();
  }
  const ResultCode closed = out.Close();
  if (code == kOk) code = closed;
  if (code != kOk) ShowOutputError(code);
  return code;
}

ResultCode OutputWindow::WriteScreenArea(int x1, int y1, int x2, int y2) {
  OutputDestination out(printer_command_);
  ResultCode code = OpenOutput(out);
  if (code == kOk) code = WriteOutputHeader(out);
  const Screen& screen = console_.screen();
  for (int row = y1; code == kOk && row <= y2; ++row) {
    code = out.WriteLine(ToPlainText(screen.ReadText(x1, row, x2 - x1 + 1)));
  }
  if (code == kOk) code = out.WriteLine();
  const ResultCode closed = out.Close();
  if (code == kOk) code = closed;
  if (code != kOk) ShowOutputError(code);
  return code;
}

void OutputWindow::ShowOutputError(ResultCode code) { ShowOutputErrorBox(console_, code); }

}  // namespace zel
