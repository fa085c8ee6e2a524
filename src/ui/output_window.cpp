// The base of every window whose contents can be saved to a file or printed.
#include "ui/output_window.h"

#include <algorithm>
#include <vector>

#include "system/date_time_text.h"
#include "system/file_services.h"
#include "terminal/escape_poll.h"
#include "ui/existing_file_question.h"
#include "ui/output_dialog_parts.h"
#include "ui/output_error_box.h"
#include "ui/plain_text.h"
#include "ui/saved_cursor_and_status.h"
#include "widgets/dialog_form.h"
#include "widgets/radio_group.h"

namespace zel {
namespace {

// Asks how to save or print a window's contents, then writes the listing and reports how it went.
// The Save dialog settles name and mode, and ConfirmExistingFile may still change the mode.
// WriteAll and WriteScreenArea each hand a writing function to WriteListing, which opens the
// destination, runs the function, closes and shows the outcome. Name and mode travel in members
// that OpenOutput reads, so they must be set before a listing starts. Each step returns a
// ResultCode, and the first one that is not kOk stops the writing.
constexpr int kAllItem = 1;
// These numbers follow the order in which SaveDialogWithOwnName adds the items; change both
// together.
constexpr int kReplaceItem = 1;
constexpr int kAppendItem = 2;

// The form owns the group, so the returned reference may be used only while the form lives.
RadioGroup& AddHowMuchGroup(DialogForm& form, int column, int row) {
  auto& how_much = form.Add<RadioGroup>(column, row, "How Much?");
  how_much.AddItem("~A~ll", keys::kAltA);
  how_much.AddItem("~S~creen", keys::kAltS);
  how_much.SetSelected(kAllItem);
  return how_much;
}

}  // namespace

std::string WrittenNotice(OutputMode mode, long lines, const std::string& file_name) {
  const std::string count = std::to_string(lines) + (lines == 1 ? " line" : " lines");
  if (mode == OutputMode::kPrinter) return "Sent " + count + " to the printer";
  const std::string text = (mode == OutputMode::kAppend ? "Added " : "Saved ") + count + " to ";
  // Row 25 has room for 76 characters from column 3; a long path shows its end.
  constexpr std::size_t kRoom = 76;
  // "Saved 12 lines to " takes 18 characters, so a name of up to 58 fits whole. A longer one keeps
  // its last 76 - 21 = 55 characters after the dots.
  if (text.size() + file_name.size() <= kRoom) return text + file_name;
  // The minimum keeps this unsigned subtraction from wrapping round when the text alone fills the
  // room; the tail is then 0.
  const std::size_t tail = kRoom - std::min(kRoom, text.size() + 3);
  return text + "..." + file_name.substr(file_name.size() - std::min(tail, file_name.size()));
}

OutputWindow::OutputWindow(Console& console)
    : console_(console), output_dialog_colours_(DialogColours(console.IsMonochrome())) {}

OutputWindow::~OutputWindow() = default;

void OutputWindow::SetOutputDialogColours() {
  output_dialog_colours_ = DialogColours(console_.IsMonochrome());
}

void OutputWindow::SetOtherDialogColours() {}

// A window overrides just the parts it has. These defaults write nothing and return kOk, so the
// listing goes on to its next part.
ResultCode OutputWindow::WriteOutputHeader(OutputDestination&) { return kOk; }
ResultCode OutputWindow::WriteOutputTitle(OutputDestination&) { return kOk; }
ResultCode OutputWindow::OutputHook(OutputDestination&) { return kOk; }
ResultCode OutputWindow::WriteListingBody(OutputDestination&) { return kOk; }
DialogChoice OutputWindow::ChooseWhatToOutput() { return DialogChoice::kAccepted; }
// With this default an existing file raises the question only in Replace mode.
bool OutputWindow::IsDataFile(const std::string&) { return false; }

// The shared name is copied in, used and copied back. A cancelled or failed save copies back the
// name that came in, because the inner dialog restores it. The window does not own the shared
// string, which must outlive its use here.
void OutputWindow::SaveOutputDialog(int x1, int y1, int x2, int y2) {
  if (shared_output_name_ != nullptr) output_file_name_ = *shared_output_name_;
  SaveDialogWithOwnName(x1, y1, x2, y2);
  if (shared_output_name_ != nullptr) *shared_output_name_ = output_file_name_;
}

void OutputWindow::SaveDialogWithOwnName(int x1, int y1, int x2, int y2) {
  SetOutputDialogColours();
  DialogForm form(21, 7, 60, 17, "Save Output");
  form.SetColours(output_dialog_colours_);
  form.SetHintColumn(3);
  auto& name =
      AddOutputNameField(form, output_file_name_,
                         "Enter Name of Output File.  DO NOT USE THE SAME NAME AS YOUR DATA FILE.");
  auto& how_much = AddHowMuchGroup(form, 4, 4);
  auto& method = form.Add<RadioGroup>(22, 4, "Method:");
  method.AddItem("~R~eplace", keys::kAltR);
  method.AddItem("a~P~pend", keys::kAltP);
  method.SetHint("Replace=Start A New Output Listing   Append=Add Results to Current Listing");
  // This choice is made once, from the proposed name. When the user types another name it may no
  // longer suit, and ConfirmExistingFile then guards an existing file against Replace.
  method.SetSelected(FileExists(output_file_name_) ? kAppendItem : kReplaceItem);
  AddOkAndCancel(form, 6, 8, "Save Output", 24, 8, "DO NOT Save Output");
  if (!RunOutputDialog(form, &name)) return;
  // A name that failed is not proposed again: the window keeps the last one that worked.
  const std::string last_good = output_file_name_;
  // Name and mode are stored before the question because ConfirmExistingFile reads both members
  // and may change the mode.
  output_file_name_ = name.Text();
  output_mode_ = method.Selected() == kAppendItem ? OutputMode::kAppend : OutputMode::kReplace;
  if (!ConfirmExistingFile()) {
    output_file_name_ = last_good;
    return;
  }
  // WriteListing has already told the user about a failure, so only the name is left to put back.
  if (WriteChosenPart(how_much.Selected() == kAllItem, x1, y1, x2, y2) != kOk) {
    output_file_name_ = last_good;
  }
}

void OutputWindow::PrintOutputDialog(int x1, int y1, int x2, int y2) {
  SetOutputDialogColours();
  DialogForm form(21, 7, 60, 13, "Print Output");
  form.SetColours(output_dialog_colours_);
  form.SetHintColumn(3);
  auto& how_much = AddHowMuchGroup(form, 4, 2);
  AddOkAndCancel(form, 24, 2, "Start Printing Output", 24, 4, "DO NOT Print Output");
  if (!RunOutputDialog(form)) return;
  // Set only after Ok, so a cancelled dialog leaves the mode as it was.
  output_mode_ = OutputMode::kPrinter;
  WriteChosenPart(how_much.Selected() == kAllItem, x1, y1, x2, y2);
}

bool OutputWindow::RunOutputDialog(DialogForm& form, TextField* name) {
  SavedCursorAndStatus saved(console_.screen());
  int result = form.Run(console_);
  // A listing needs a name: Ok on an empty field goes back to it.
  while (result == kOutputDialogOk && name != nullptr &&
         name->Text().find_first_not_of(' ') == std::string::npos) {
    console_.Beep();
    form.SetFocus(*name);
    result = form.Run(console_);
  }
  // Row 25 is put back before ChooseWhatToOutput, so an override that asks a further question
  // starts from the window's own status line. That question comes only after Ok.
  saved.RestoreStatusLine();
  return result == kOutputDialogOk && ChooseWhatToOutput() == DialogChoice::kAccepted;
}

bool OutputWindow::ConfirmExistingFile() {
  if (!FileExists(output_file_name_)) return true;
  const bool data_file = IsDataFile(output_file_name_);
  // Append to an ordinary file goes ahead unasked. Replace asks for an existing file, and a data
  // file asks in both modes.
  if (output_mode_ != OutputMode::kReplace && !data_file) return true;
  switch (AskAboutExistingFile(console_, output_file_name_, data_file)) {
    case ExistingFileAnswer::kReplace:
      output_mode_ = OutputMode::kReplace;
      return true;
    case ExistingFileAnswer::kAppend:
      output_mode_ = OutputMode::kAppend;
      return true;
    case ExistingFileAnswer::kCancel:
      break;
  }
  return false;
}

ResultCode OutputWindow::WriteChosenPart(bool all, int x1, int y1, int x2, int y2) {
  return all ? WriteAll() : WriteScreenArea(x1, y1, x2, y2);
}

ResultCode OutputWindow::WriteHeaderLine(OutputDestination& out) {
  // Without a title there is no header line at all, not even the date and time.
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
  // Both texts are 13 characters wide, so either one fully covers the other.
  console_.screen().WritePlain(
      progress_column_, progress_row_,
      output_mode_ == OutputMode::kPrinter ? " Printing... " : " Saving...   ");
  // The listing is written without waiting for a key, so the text is brought to the screen now.
  console_.Refresh();
}

void OutputWindow::ClearProgress() {
  if (progress_column_ <= 0 || progress_row_ <= 0) return;
  // The whole row is blanked, not just the 13 characters, so the progress row should hold nothing
  // else worth keeping.
  console_.screen().WritePlain(1, progress_row_, std::string(kScreenColumns, ' '));
}

ResultCode OutputWindow::WriteAll() {
  return WriteListing([this](OutputDestination& out) {
    // A failing title returns before the progress text is shown. After that point ClearProgress
    // runs whether the body and trailer succeed or fail.
    ResultCode code = title_option_ ? WriteOutputTitle(out) : kOk;
    if (code != kOk) return code;
    ShowProgress();
    code = WriteListingBody(out);
    if (code == kOk && trailer_option_) code = OutputHook(out);
    ClearProgress();
    return code;
  });
}

ResultCode OutputWindow::WriteScreenArea(int x1, int y1, int x2, int y2) {
  // When this comes from a dialog, the form has already restored what it covered, so the rows read
  // are the window's own. No progress text is shown here, as it could end up in the listing.
  return WriteListing([&](OutputDestination& out) {
    ResultCode code = WriteOutputHeader(out);
    const Screen& screen = console_.screen();
    // Both corners are inclusive: columns 5 to 10 read 10 - 5 + 1 = 6 characters. A failed write
    // ends the loop through the test on code.
    for (int row = y1; code == kOk && row <= y2; ++row) {
      code = out.WriteLine(ToPlainText(screen.ReadText(x1, row, x2 - x1 + 1)));
    }
    // The blank line separates this area from whatever is appended next.
    if (code == kOk) code = out.WriteLine();
    return code;
  });
}

ResultCode OutputWindow::WriteListing(const std::function<ResultCode(OutputDestination&)>& write) {
  OutputDestination out(printer_command_);
  // Esc stops printing while the spooler keeps us waiting; keys typed ahead stay.
  EscapePoll escape(console_);
  // Patience and cancel check are set before OpenOutput, so they are in force from the first
  // write, the header line.
  out.SetPrinterPatience(printer_patience_ms_);
  out.SetPrinterCancelCheck([&] { return escape.CancelRequested(); });
  ResultCode code = OpenOutput(out);
  if (code == kOk) code = write(out);
  // A listing that failed half way is not left behind in place of the old one.
  if (code != kOk) out.Discard();
  // Close runs after a failure too, but its code counts only when the writing succeeded, so the
  // first error is the one reported. Success is announced only after Close, since closing can
  // still fail.
  const ResultCode closed = out.Close();
  if (code == kOk) code = closed;
  // Keys typed while the printer kept us waiting: given back, unless a box comes that they
  // must not close.
  if (code != kOk) escape.ForgetKeptKeys();
  escape.GiveBackKeys();
  if (code == kOutputStopped) {
    // The user's own choice: no error box.
  } else if (code != kOk) {
    ShowOutputError(code);
  } else {
    console_.ShowNoticeUntilKey(WrittenNotice(output_mode_, out.LinesWritten(), output_file_name_));
  }
  return code;
}

// WriteListing filters out kOk and kOutputStopped before it calls this; other callers must do the
// same.
void OutputWindow::ShowOutputError(ResultCode code) {
  // A listing fails only with a DOS error of its output.
  ShowOutputErrorBox(console_, OutputErrorOf(static_cast<DosError>(code)));
}

}  // namespace zel
