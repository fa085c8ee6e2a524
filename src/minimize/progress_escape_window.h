// The cancel poll of the progress windows: a pending Esc, or a left click on the "Esc" of the
// "Esc=Cancel" hint on the top row, asks to stop. Other keys typed meanwhile are kept and given
// back when the work ends, so a user who types ahead (or a script) loses nothing.
#pragma once

#include <vector>

#include "terminal/console.h"
#include "terminal/key_codes.h"

namespace zel {

// Where the progress windows show "~Esc~=Cancel" on row 1.
inline constexpr int kEscapeHintColumn = 65;

class ProgressEscapePoll {
 public:
  explicit ProgressEscapePoll(Console& console) : console_(console) {}
  // Gives the kept keys back to the keyboard, unless the user cancelled.
  ~ProgressEscapePoll();
  ProgressEscapePoll(const ProgressEscapePoll&) = delete;
  ProgressEscapePoll& operator=(const ProgressEscapePoll&) = delete;

  // Reads every waiting key; true on Esc or a click on the hint's "Esc".
  bool CancelRequested();
  // The work failed: the keys typed for what would have followed are not given back (an error
  // box comes instead and must not be closed by them).
  void ForgetKeptKeys() { kept_.clear(); }

 private:
  Console& console_;
  std::vector<KeyCode> kept_;
  bool cancelled_ = false;
};

}  // namespace zel
