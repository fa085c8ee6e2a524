// The base of every window whose contents can be saved to a file or printed: the Save
// Output and Print Output dialogs, the header line, the two kinds of listing and the output
// error box. Windows supply their listing through the virtual operations.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "system/dialog_choice.h"
#include "system/result_codes.h"
#include "terminal/console.h"
#include "ui/output_destination.h"
#include "widgets/widget_colours.h"

namespace zel {

class DialogForm;
class TextField;

// What row 25 says after a listing was written: "Saved 12 lines to ZEL.OUT".
std::string WrittenNotice(OutputMode mode, long lines, const std::string& file_name);

// The File field takes whole paths: paths are never cut here (the field scrolls).
inline constexpr int kOutputNameMaxLength = 1024;

class OutputWindow {
 public:
  explicit OutputWindow(Console& console);
  OutputWindow(const OutputWindow&) = delete;
  OutputWindow& operator=(const OutputWindow&) = delete;

  // Virtual operations, in this order; the destructor is the last of them (destroy).
  virtual void SetOutputDialogColours();
  virtual void SetOtherDialogColours();
  // Written before the rows of a Screen listing; the base writes nothing.
  virtual ResultCode WriteOutputHeader(OutputDestination& out);
  // Written before the body of an All listing when the title option is set.
  virtual ResultCode WriteOutputTitle(OutputDestination& out);
  // The trailer, after the body of an All listing when the trailer option is set.
  virtual ResultCode OutputHook(OutputDestination& out);
  virtual ResultCode WriteListingBody(OutputDestination& out);
  // kAccepted to write the listing, kDismissed to give it up.
  virtual DialogChoice ChooseWhatToOutput();
  // True for a file the window's data was read from: writing into it always asks first.
  virtual bool IsDataFile(const std::string& path);
  virtual ~OutputWindow();

  void SetOutputName(std::string name) { output_file_name_ = std::move(name); }
  // The program's output name, shared by its windows: Save proposes it and takes back the
  // name it used. None: the window keeps a name of its own.
  void ShareOutputName(std::string* name) { shared_output_name_ = name; }
  const std::string& GetOutputName() const { return output_file_name_; }

  // The dialogs; (x1, y1)-(x2, y2) is the screen area written when the user picks Screen.
  void SaveOutputDialog(int x1, int y1, int x2, int y2);
  void PrintOutputDialog(int x1, int y1, int x2, int y2);

  // The two kinds of listing, to the output of the current mode. Failures are shown in the
  // error box and returned; a listing written is reported on row 25 until the next key.
  ResultCode WriteAll();
  ResultCode WriteScreenArea(int x1, int y1, int x2, int y2);

  void ShowOutputError(ResultCode code);

  // Settings of the window.
  const std::string& PrinterDevice() const { return printer_device_; }
  // How the printer is reached here: the spooler and its arguments.
  void SetPrinterCommand(std::vector<std::string> command) {
    printer_command_ = std::move(command);
  }
  // How long a spooler may take nothing in before printing gives up (198).
  void SetPrinterPatience(int milliseconds) { printer_patience_ms_ = milliseconds; }
  const std::string& OutputTitle() const { return output_title_; }
  void SetOutputTitle(std::string title) { output_title_ = std::move(title); }
  OutputMode GetOutputMode() const { return output_mode_; }
  void SetOutputMode(OutputMode mode) { output_mode_ = mode; }
  // Where " Saving...   " or " Printing... " is shown; column 0 for nowhere.
  void SetProgressPosition(int column, int row) {
    progress_column_ = column;
    progress_row_ = row;
  }
  void SetTitleOption(bool on) { title_option_ = on; }
  void SetTrailerOption(bool on) { trailer_option_ = on; }

  Console& GetConsole() { return console_; }

 protected:
  // The colours the output dialogs are drawn in (SetOutputDialogColours fills them).
  WidgetColours& OutputDialogColours() { return output_dialog_colours_; }

 private:
  // The Save dialog on the window's own name.
  void SaveDialogWithOwnName(int x1, int y1, int x2, int y2);
  // Runs a Save or Print dialog: true when it ended with Ok and the listing may go ahead.
  // With a name field, Ok is refused while the field is empty.
  bool RunOutputDialog(DialogForm& form, TextField* name = nullptr);
  // Before a listing goes into an existing file: asks Replace, Append or Cancel when the file
  // would be replaced or is a data file; false for Cancel. The mode follows the answer.
  bool ConfirmExistingFile();
  // An All listing, or one of the screen area.
  ResultCode WriteChosenPart(bool all, int x1, int y1, int x2, int y2);
  // Opens the output of the current mode, writes the header line and lets `write` write
  // the rest; a failure is shown in the error box.
  ResultCode WriteListing(const std::function<ResultCode(OutputDestination&)>& write);
  // Opens the output of the current mode and writes the header line.
  ResultCode OpenOutput(OutputDestination& out);
  ResultCode WriteHeaderLine(OutputDestination& out);
  void ShowProgress();
  void ClearProgress();

  Console& console_;
  std::string printer_device_ = "LPT1";
  std::vector<std::string> printer_command_ = {"lp", "-s"};
  int printer_patience_ms_ = Printer::kDefaultPatienceMs;
  std::string output_title_;
  std::string output_file_name_;
  std::string* shared_output_name_ = nullptr;
  OutputMode output_mode_ = OutputMode::kReplace;
  int progress_column_ = 0;
  int progress_row_ = 0;
  bool title_option_ = true;
  bool trailer_option_ = true;
  WidgetColours output_dialog_colours_;
};

}  // namespace zel
