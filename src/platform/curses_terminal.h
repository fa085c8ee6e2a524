// The ncursesw terminal: code page 437 shown as Unicode, the 16 PC colours, terminal input
// decoded into toolkit key codes (Esc+letter is Alt-letter, xterm modifier sequences give the
// Ctrl and Shift forms, Ctrl-J is Ctrl-Enter, xterm mouse reports give clicks and double
// clicks). Only changed cells are redrawn. A terminal smaller than 80x25 gets a message and
// the program waits for it to grow. The terminal is restored on Close, at exit and on the
// fatal signals.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "platform/terminal.h"

namespace zel {

class CursesTerminal : public Terminal {
 public:
  CursesTerminal() = default;
  ~CursesTerminal() override;
  CursesTerminal(const CursesTerminal&) = delete;
  CursesTerminal& operator=(const CursesTerminal&) = delete;

  // Starts curses on the controlling terminal; false when there is none.
  bool Open();
  bool IsOpen() const { return open_; }

  void Show(const Screen& screen) override;
  bool Poll(InputEvent& event, int timeout_ms) override;
  std::uint8_t ShiftState() const override { return 0; }
  bool KnowsShiftState() const override { return false; }
  bool HasColours() const override { return colours_; }
  void Beep() override;
  void Close() override;

 private:
  bool EnsureBigEnough();
  void ShowTooSmall();
  void Redraw(const Screen& screen, bool all);
  bool ReadByte(int& byte, int timeout_ms);
  bool Decode(InputEvent& event, int first);
  bool DecodeEscape(InputEvent& event);
  bool DecodeMouse(InputEvent& event, const std::string& params, char final_char);

  bool open_ = false;
  bool colours_ = false;
  bool too_small_ = false;
  bool have_shown_ = false;
  std::vector<Cell> on_terminal_;
  int cursor_column_ = 0, cursor_row_ = 0;
  CursorShape cursor_shape_ = CursorShape::kHidden;
  std::deque<InputEvent> decoded_;
  std::chrono::steady_clock::time_point last_click_{};
  int last_click_column_ = 0, last_click_row_ = 0;
  int last_screen_lines_ = 0, last_screen_cols_ = 0;
  std::vector<Cell> last_screen_;
};

}  // namespace zel
