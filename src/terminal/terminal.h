// The terminal a Screen is shown on: the ncursesw back end for people, the scripted one for
// tests. The back end decodes its input into toolkit key codes (key_codes.h).
#pragma once

#include <cstdint>

#include "terminal/key_codes.h"
#include "terminal/screen.h"

namespace zel {

// One key or mouse event. For mouse events column and row give the position (1-based);
// for keys they are 0.
struct InputEvent {
  KeyCode key = keys::kNone;
  int column = 0;
  int row = 0;
};

// Bits of the PC shift-state byte that the program reads.
inline constexpr std::uint8_t kShiftStateNumLock = 0x20;
inline constexpr std::uint8_t kShiftStateCapsLock = 0x40;

class Terminal {
 public:
  virtual ~Terminal() = default;

  // Brings the terminal up to date with the screen: only cells that differ from what the
  // terminal shows are sent, and the cursor.
  virtual void Show(const Screen& screen) = 0;

  // Waits at most `timeout_ms` milliseconds (0: just look) for an input event. Returns false
  // when none came.
  virtual bool Poll(InputEvent& event, int timeout_ms) = 0;

  // The shift-state byte as far as the terminal can tell (0 where it cannot).
  virtual std::uint8_t ShiftState() const { return 0; }
  virtual bool KnowsShiftState() const { return false; }

  // Whether the display can show colours; false gives the monochrome attribute sets.
  virtual bool HasColours() const { return true; }

  virtual void Beep() {}

  // How often a long computation's check for Esc really looks at the input: a real terminal
  // costs a system call per look, the scripted one nothing.
  virtual int EscapePollIntervalMs() const { return 0; }

  // Waits `ms` milliseconds with nothing to do (the banner). The scripted back end does not
  // really wait.
  virtual void Pause(int ms);

  // Gives the terminal back to the plain console (cleared, normal mode). Idempotent.
  virtual void Close() {}
};

}  // namespace zel
