// The printer: lines go to the system's print spooler (`lp`), started with an argument vector
// (never through a shell). When the spooler cannot be started the printer is not ready (198).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "system/result_codes.h"

namespace zel {

class Printer {
 public:
  // The spooler command; tests give another program (e.g. {"tee", path}).
  explicit Printer(std::vector<std::string> command = {"lp", "-s"});
  ~Printer();
  Printer(const Printer&) = delete;
  Printer& operator=(const Printer&) = delete;

  // Starts the spooler; kPrinterNotReady when it cannot be started.
  DosError Open();
  DosError Write(std::string_view text);
  DosError WriteLine(std::string_view text = {});
  // Ends the job and waits for the spooler; kPrinterNotReady when it failed.
  DosError Close();
  // Withdraws the job: the spooler is stopped before it has taken it.
  void Cancel();
  bool IsOpen() const { return pid_ > 0; }

 private:
  std::vector<std::string> command_;
  int pid_ = -1;
  int pipe_fd_ = -1;
  DosError error_ = kNoDosError;
};

}  // namespace zel
