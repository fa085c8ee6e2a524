// Where a listing goes: the output file or the printer.
#include "ui/output_destination.h"

#include <algorithm>

#include "system/cp437.h"

namespace zel {

// Sends one listing at a time to a file or a printer, converting its text to UTF-8 on the way.
// Open sets at most one of file_ and printer_, and the write calls go to whichever is set. Each
// result passes through Keep, so error_ holds the first failure until the next Open. Close
// finishes the listing, while Discard drops it.
OutputDestination::OutputDestination(std::vector<std::string> printer_command)
    : printer_command_(std::move(printer_command)) {}

// Only Close puts a listing in place: one left unclosed (an error unwinding, memory run out
// half way) is given up.
OutputDestination::~OutputDestination() { Discard(); }

ResultCode OutputDestination::Keep(ResultCode code) {
  // A later kOk doesn't clear a stored error, and a later error doesn't replace it.
  if (error_ == kOk) error_ = code;
  return error_;
}

ResultCode OutputDestination::Open(OutputMode mode, const std::string& file_name) {
  Close();
  // Close may have just stored an error from the previous listing; this reset drops it, so a
  // caller who needs it must call Close before reopening.
  error_ = kOk;
  lines_written_ = 0;
  if (mode == OutputMode::kPrinter) {
    auto printer = std::make_unique<Printer>(printer_command_);
    // The setters only store their values, which reach the printer here, so they must be called
    // before Open.
    printer->SetPatience(printer_patience_ms_);
    printer->SetCancelCheck(printer_cancel_);
    const ResultCode code = printer->Open();
    if (code != kOk) return Keep(code);
    printer_ = std::move(printer);
    return kOk;
  }
  auto file = std::make_unique<TextFileWriter>();
  const ResultCode code =
      file->Open(file_name, mode == OutputMode::kAppend ? TextFileWriter::Mode::kAppend
                                                        : TextFileWriter::Mode::kReplace);
  // On failure file_ stays null, but the kept code makes later writes return this error rather
  // than kFileNotOpen.
  if (code != kOk) return Keep(code);
  file_ = std::move(file);
  return kOk;
}

ResultCode OutputDestination::Write(std::string_view text) {
  if (error_ != kOk) return error_;
  ResultCode code = kFileNotOpen;
  // The screens' code page 437 as UTF-8, the text every editor and printer reads today.
  const std::string utf8 = cp437::ToUtf8(text, false);
  if (file_) {
    code = file_->Write(utf8);
  } else if (printer_) {
    code = printer_->Write(utf8);
  }
  // Counts line ends, not calls: "a\nb" adds 1, and text without '\n' adds 0.
  if (code == kOk) lines_written_ += std::count(text.begin(), text.end(), '\n');
  return Keep(code);
}

ResultCode OutputDestination::WriteLine(std::string_view text) {
  if (error_ != kOk) return error_;
  ResultCode code = kFileNotOpen;
  const std::string utf8 = cp437::ToUtf8(text, false);
  if (file_) {
    code = file_->WriteLine(utf8);
  } else if (printer_) {
    code = printer_->WriteLine(utf8);
  }
  if (code == kOk) ++lines_written_;
  return Keep(code);
}

ResultCode OutputDestination::Close() {
  if (file_) {
    Keep(file_->Close());
    // Dropped even when closing failed, so a second Close only returns the stored error.
    file_.reset();
  }
  if (printer_) {
    Keep(printer_->Close());
    printer_.reset();
  }
  return error_;
}

void OutputDestination::Discard() {
  if (file_) {
    file_->Discard();
    file_.reset();
  }
  if (printer_) {
    printer_->Cancel();
    printer_.reset();
  }
}

bool OutputDestination::IsOpen() const { return file_ != nullptr || printer_ != nullptr; }

}  // namespace zel
