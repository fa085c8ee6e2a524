// The ncursesw terminal: code page 437 shown as Unicode, the 16 PC colours, terminal input
// decoded into toolkit key codes (input_decoder.h). Only changed cells are redrawn. A terminal
// smaller than 80x25 gets a message and the program waits for it to grow; a larger one shows
// the screen at its top left. The terminal is restored on Close, at exit and on the fatal
// signals.
#pragma once

#include <cstdint>
#include <vector>

#include "terminal/input_decoder.h"
#include "terminal/terminal.h"

namespace zel {

class CursesTerminal : public Terminal {
 public:
  CursesTerminal() = default;
  ~CursesTerminal() override;
  CursesTerminal(const CursesTerminal&) = delete;
  CursesTerminal& operator=(const CursesTerminal&) = delete;

  enum class OpenProblem { kNone, kNotATerminal, kUnknownTerminal, kCannotAddressCursor };
  // Starts curses on the controlling terminal; false when there is none, or when it is one
  // that curses does not know or that cannot place the cursor (Problem tells which).
  bool Open();
  OpenProblem Problem() const { return problem_; }
  bool IsOpen() const { return open_; }

  void Show(const Screen& screen) override;
  bool Poll(InputEvent& event, int timeout_ms) override;
  // Caps Lock and Num Lock as far as the terminal can tell: a Linux console says, terminal
  // emulators do not (0 then).
  std::uint8_t ShiftState() const override;
  bool KnowsShiftState() const override;
  bool HasColours() const override { return colours_; }
  void Beep() override;
  int EscapePollIntervalMs() const override { return 20; }
  void Close() override;

 private:
  bool BigEnough() const;
  void CheckSize();
  // After a stop and continue: the whole screen is drawn again.
  void RedrawIfContinued();
  void ShowTooSmall();
  void Redraw(bool all);
  void DrawCell(int column, int row, const Cell& cell);
  short PairFor(Attribute attr);

  bool open_ = false;
  OpenProblem problem_ = OpenProblem::kNone;
  bool colours_ = false;
  int colour_count_ = 0;
  bool too_small_ = false;
  Screen wanted_;  // the screen as last given to Show
  bool have_screen_ = false;
  std::vector<Cell> on_terminal_;  // what the terminal shows (valid when drawn_)
  bool drawn_ = false;
  InputDecoder decoder_;
  std::vector<bool> pair_ready_;
  int failed_reads_ = 0;
};

}  // namespace zel
