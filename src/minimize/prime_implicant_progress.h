// What the prime implicant search tells its progress display, and how it asks whether the user
// cancelled. The screen side implements it; tests and the function algebra use the silent one.
#pragma once

#include <cstdint>

namespace zel {

// The work named on the display's activity row.
enum class PrimeImplicantActivity {
  kNone,           // row blanked
  kDumping,        // "Dumping Terms..."
  kRetrieving,     // "Retrieving Terms..."
  kCreatingTable,  // "Creating Table..."
};

class PrimeImplicantProgress {
 public:
  virtual ~PrimeImplicantProgress() = default;
  // The search starts over `variables` independent variables.
  virtual void Open(int /*variables*/) {}
  // Start of an iteration: the terms count and arrow of the previous one (the starting terms and
  // up the first time), compared 0.
  virtual void ShowCounters(int /*iteration*/, std::uint32_t /*terms*/, bool /*arrow_up*/,
                            std::uint32_t /*compared*/) {}
  // The compared count (and, beside it, the elapsed time) during an iteration. Called at a
  // limited rate, not for every term.
  virtual void ShowCompared(std::uint32_t /*compared*/) {}
  virtual void ShowActivity(PrimeImplicantActivity /*activity*/) {}
  // True when a pending Esc (or a click on the Esc hint) asks to stop. Called at a limited rate.
  virtual bool CancelRequested() { return false; }
  // True when the heap reserve would be broken (the search then stops with 301).
  virtual bool MemoryLow() { return false; }
};

}  // namespace zel
