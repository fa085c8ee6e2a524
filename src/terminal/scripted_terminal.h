// The terminal of tests: input is a script of keys and clicks given in advance; what the
// program showed is kept so a test can read every cell, attribute and the cursor.
//
// When the script is used up, every further read returns Esc, so that screens close and the
// program winds down instead of waiting for ever; Exhausted() tells the test it happened.
// After 1000 such reads the program is evidently stuck: the terminal then returns Alt-X, and
// after 2000 it stops the test process with a message, so a broken screen fails instead of
// hanging.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "terminal/terminal.h"

namespace zel {

class ScriptedTerminal : public Terminal {
 public:
  ScriptedTerminal() = default;

  // The script.
  void AddKey(KeyCode key);
  void AddKeys(const std::vector<KeyCode>& keys);
  void AddText(std::string_view cp437_text);  // one key per character
  void AddClick(int column, int row, KeyCode button = keys::kLeftClick);
  void AddDoubleClick(int column, int row);  // a left click then keys::kDoubleClick
  std::size_t RemainingEvents() const { return script_.size(); }
  bool Exhausted() const { return reads_past_end_ > 0; }
  int ReadsPastEnd() const { return reads_past_end_; }

  // What the program showed last (the screen as of the last Show).
  const Screen& Shown() const { return shown_; }
  std::string Row(int row) const { return shown_.ReadRow(row); }  // 1-based, 80 characters
  std::uint8_t CharAt(int column, int row) const { return shown_.CharAt(column, row); }
  Attribute AttributeAt(int column, int row) const { return shown_.AttributeAt(column, row); }
  int CursorColumn() const { return shown_.CursorColumn(); }
  int CursorRow() const { return shown_.CursorRow(); }
  CursorShape GetCursorShape() const { return shown_.GetCursorShape(); }
  // The whole screen as text, rows separated by '\n' (handy in failure messages).
  std::string Dump() const;
  int ShowCount() const { return show_count_; }
  int BeepCount() const { return beep_count_; }
  int PausedMilliseconds() const { return paused_ms_; }
  bool Closed() const { return closed_; }

  // Settings of the simulated terminal.
  void SetShiftState(std::uint8_t state) { shift_state_ = state; }
  void SetKnowsShiftState(bool knows) { knows_shift_state_ = knows; }
  void SetHasColours(bool colours) { has_colours_ = colours; }

  // Terminal
  void Show(const Screen& screen) override;
  bool Poll(InputEvent& event, int timeout_ms) override;
  std::uint8_t ShiftState() const override { return shift_state_; }
  bool KnowsShiftState() const override { return knows_shift_state_; }
  bool HasColours() const override { return has_colours_; }
  void Beep() override { ++beep_count_; }
  void Pause(int ms) override { paused_ms_ += ms; }
  void Close() override { closed_ = true; }

 private:
  std::deque<InputEvent> script_;
  Screen shown_;
  int reads_past_end_ = 0;
  int show_count_ = 0;
  int beep_count_ = 0;
  int paused_ms_ = 0;
  bool closed_ = false;
  std::uint8_t shift_state_ = 0;
  bool knows_shift_state_ = true;
  bool has_colours_ = true;
};

}  // namespace zel
