// Turns the bytes a terminal sends into toolkit key codes: UTF-8 characters into code page
// 437, Esc+letter into Alt-letter, CSI/SS3 sequences (with xterm modifiers) into the extended
// keys and their Ctrl and Shift forms, SGR and X10 mouse reports into clicks, double clicks
// and wheel steps. Kept apart from curses so that it can be tested byte by byte.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "terminal/terminal.h"

namespace zel {

class InputDecoder {
 public:
  // Two left clicks at the same cell within this time make a double click.
  static constexpr int kDoubleClickMs = 400;

  // One byte as it came; `now_ms` is a steady clock reading (for double clicks).
  void Feed(std::uint8_t byte, std::int64_t now_ms);
  void Feed(std::string_view bytes, std::int64_t now_ms);
  // No further byte came for a while: an Esc (or broken sequence) waiting is complete.
  void Timeout();
  // True while an incomplete sequence waits for more bytes (then wait ~50 ms, then Timeout).
  bool Incomplete() const { return !partial_.empty(); }
  // The next decoded event, if any.
  bool Next(InputEvent& event);

 private:
  void Emit(KeyCode key, int column = 0, int row = 0);
  void FeedPlain(std::uint8_t byte);
  void DecodeCsi(std::int64_t now_ms);
  void DecodeSs3();
  void Mouse(int button, int column, int row, bool press, std::int64_t now_ms);
  int WithAltPrefix(int modifier) const;

  std::string partial_;      // bytes of an unfinished Esc sequence or UTF-8 character
  bool alt_prefix_ = false;  // the sequence came after an extra Esc: its Alt form
  std::deque<InputEvent> events_;
  std::int64_t last_click_ms_ = -1000000;
  int last_click_column_ = -1, last_click_row_ = -1;
};

// The key for an xterm modifier parameter (2 Shift, 3 Alt, 5 Ctrl, 6 Ctrl-Shift, ...) on a
// plain extended key (Up, F1, ...); the plain key when the combination has no code.
KeyCode ModifiedKey(KeyCode plain, int modifier);

}  // namespace zel
