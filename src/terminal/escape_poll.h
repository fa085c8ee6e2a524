// The cancel poll of long work: a pending Esc, or a left click on a given place (the "Esc" of
// an "Esc=Cancel" hint), asks to stop. Other keys typed meanwhile are kept and given back
// when the work ends, so a user who types ahead (or a script) loses nothing.
#pragma once

#include <vector>

#include "terminal/console.h"

namespace zel {

class EscapePoll {
 public:
  // A click on `click_row`, columns `click_column` to `click_column + click_width - 1`, also
  // cancels (row 0: no such place).
  explicit EscapePoll(Console& console, int click_row = 0, int click_column = 0,
                      int click_width = 0)
      : console_(console),
        click_row_(click_row),
        click_column_(click_column),
        click_width_(click_width) {}
  // Gives the kept keys back to the keyboard, unless the user cancelled.
  ~EscapePoll();
  EscapePoll(const EscapePoll&) = delete;
  EscapePoll& operator=(const EscapePoll&) = delete;

  // Reads every waiting key; true on Esc or a click on the place.
  bool CancelRequested();
  // The work failed: the keys typed for what would have followed are not given back (an error
  // box comes instead and must not be closed by them).
  void ForgetKeptKeys() { kept_.clear(); }
  // Gives the kept keys back now (the destructor then has nothing left to give).
  void GiveBackKeys();

 private:
  Console& console_;
  int click_row_;
  int click_column_;
  int click_width_;
  std::vector<KeyCode> kept_;
  bool cancelled_ = false;
};

}  // namespace zel
