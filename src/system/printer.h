// The printer: lines go to the system's print spooler (`lp`), started with an argument vector
// (never through a shell). When the spooler cannot be started the printer is not ready (198).
// A spooler that takes nothing, or does not finish, is given up after a bound (198 too), and
// the user may stop printing meanwhile (303): a print never freezes the program.
#pragma once

#include <cstdint>
#include <functional>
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

  // How long the spooler may take nothing in, or take to finish once it has the whole job.
  static constexpr int kDefaultPatienceMs = 15000;
  void SetPatience(int milliseconds) { patience_ms_ = milliseconds; }
  // Asked while the printer waits for the spooler: true stops printing (kOutputStopped).
  void SetCancelCheck(std::function<bool()> cancel) { cancel_ = std::move(cancel); }

  // Starts the spooler; kPrinterNotReady when it cannot be started.
  DosError Open();
  DosError Write(std::string_view text);
  DosError WriteLine(std::string_view text = {});
  // Ends the job and waits for the spooler; kPrinterNotReady when it failed or did not finish
  // in time.
  DosError Close();
  // Withdraws the job: the spooler is stopped before it has taken it.
  void Cancel();
  bool IsOpen() const { return pid_ > 0; }

 private:
  // Between waits for the spooler: false when the wait must end (cancel or the bound).
  static constexpr int kCancelDelayMs = 100;
  bool KeepWaiting(std::int64_t started, std::int64_t deadline);
  void StopSpooler();

  std::vector<std::string> command_;
  int patience_ms_ = kDefaultPatienceMs;
  std::function<bool()> cancel_;
  int pid_ = -1;
  int pipe_fd_ = -1;
  DosError error_ = kNoDosError;
};

}  // namespace zel
