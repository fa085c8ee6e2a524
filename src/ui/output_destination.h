// Where a listing goes: the output file, started anew or appended to, or the printer.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "system/printer.h"
#include "system/result_codes.h"
#include "system/text_file.h"

namespace zel {

enum class OutputMode : std::uint8_t { kReplace = 1, kAppend = 2, kPrinter = 3 };

class OutputDestination {
 public:
  // `printer_command` is the spooler started for the printer.
  explicit OutputDestination(std::vector<std::string> printer_command);
  // For the printer: how long the spooler may take nothing in, and what stops printing.
  void SetPrinterPatience(int milliseconds) { printer_patience_ms_ = milliseconds; }
  void SetPrinterCancelCheck(std::function<bool()> cancel) { printer_cancel_ = std::move(cancel); }
  ~OutputDestination();  // what was not closed is discarded
  OutputDestination(const OutputDestination&) = delete;
  OutputDestination& operator=(const OutputDestination&) = delete;

  // Replace starts the file anew (the old one stays until the new one is complete); Append
  // adds to it (creating it when missing);
  // Printer starts the spooler, and gives 198 without opening anything when it cannot.
  ResultCode Open(OutputMode mode, const std::string& file_name);
  // The text is code page 437 and goes out as UTF-8. Writing stops at the first error,
  // which every later call gives again.
  ResultCode Write(std::string_view text);
  ResultCode WriteLine(std::string_view text = {});
  // Closes what was opened; the first error of the whole output (writing included). A file
  // that failed is left as it was before Open.
  ResultCode Close();
  // Gives up the listing: a file stays as it was before Open, a print job is withdrawn.
  void Discard();
  bool IsOpen() const;
  ResultCode Error() const { return error_; }
  // Lines written since the output was opened (line ends sent, a header line included).
  long LinesWritten() const { return lines_written_; }

 private:
  ResultCode Keep(ResultCode code);

  std::vector<std::string> printer_command_;
  int printer_patience_ms_ = Printer::kDefaultPatienceMs;
  std::function<bool()> printer_cancel_;
  std::unique_ptr<TextFileWriter> file_;
  std::unique_ptr<Printer> printer_;
  ResultCode error_ = kOk;
  long lines_written_ = 0;
};

}  // namespace zel
