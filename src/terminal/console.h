// Everything a screen needs in one object: the Screen it draws on, the keyboard and mouse,
// and the terminal that shows it. Every screen function takes a Console&; there are no
// globals.
#pragma once

#include <chrono>
#include <string>

#include "terminal/keyboard.h"
#include "terminal/screen.h"
#include "terminal/terminal.h"

namespace zel {

class Console {
 public:
  // The terminal must outlive the console.
  explicit Console(Terminal& terminal);
  Console(const Console&) = delete;
  Console& operator=(const Console&) = delete;

  Screen& screen() { return screen_; }
  const Screen& screen() const { return screen_; }
  Keyboard& keyboard() { return keyboard_; }
  Terminal& terminal() { return terminal_; }

  // Shows the screen now (only changed cells are sent).
  void Refresh();
  // Shows the screen at most every 100 ms; for progress during long work.
  void RefreshThrottled();

  // Shortcuts: the screen is shown before waiting.
  KeyCode ReadKey();
  // A short report for row 25 ("Saved 12 lines to ZEL.OUT"): shown over whatever row 25
  // holds when the next key is awaited, and taken away again when that key arrives.
  void ShowNoticeUntilKey(std::string text) { notice_ = std::move(text); }
  const std::string& PendingNotice() const { return notice_; }
  // For long computations: true when Esc was pressed (other waiting keys are dropped).
  // Cheap enough to call between comparisons: the input is looked at every few ms only.
  bool EscapePressed();

  void Beep() { terminal_.Beep(); }
  // Waits `ms` milliseconds with the screen shown; no key is consumed.
  void Delay(int ms);

  // The monochrome attribute sets are used (display without colours, or /B).
  bool IsMonochrome() const { return screen_.IsMonochrome(); }
  void SetMonochrome(bool monochrome) { screen_.SetMonochrome(monochrome); }

 private:
  Terminal& terminal_;
  Screen screen_;
  Keyboard keyboard_;
  std::chrono::steady_clock::time_point last_refresh_{};
  std::chrono::steady_clock::time_point last_escape_poll_{};
  std::string notice_;
};

}  // namespace zel
