// The cancel poll of the progress windows: a pending Esc, or a left click on the "Esc" of the
// "Esc=Cancel" hint on the top row, asks to stop. Other keys typed meanwhile are kept and given
// back when the work ends, so a user who types ahead (or a script) loses nothing.
#pragma once

#include "terminal/console.h"
#include "terminal/escape_poll.h"

namespace zel {

// Where the progress windows show "~Esc~=Cancel" on row 1.
inline constexpr int kEscapeHintColumn = 65;

class ProgressEscapePoll : public EscapePoll {
 public:
  explicit ProgressEscapePoll(Console& console) : EscapePoll(console, 1, kEscapeHintColumn, 3) {}
};

}  // namespace zel
