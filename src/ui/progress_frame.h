// The frame every progress window of a long computation shares: its colours (the monochrome
// set on a monochrome display), the screen it covers, saved when it opens and put back when it
// goes, the "~Esc~=..." hint on row 1 with the cancel poll on its "Esc", the double box with
// its title and the elapsed-time line.
#pragma once

#include <cstdint>
#include <string_view>

#include "terminal/console.h"
#include "terminal/escape_poll.h"
#include "terminal/screen.h"
#include "widgets/widget_colours.h"

namespace zel {

// Where the progress windows show their Esc hint on row 1.
inline constexpr int kEscapeHintColumn = 65;

struct ProgressBox {
  int left = 1;
  int top = 1;
  int right = kScreenColumns;
  int bottom = kScreenRows;
  std::string_view title;
  int title_column = 1;
  std::string_view hint = "~Esc~=Cancel";
  bool clear_hint_row = false;  // blank row 1 from the hint's column first
  int saved_bottom = 0;         // rows 1 to this are saved; 0: the whole screen
};

class ProgressFrame {
 public:
  explicit ProgressFrame(Console& console);
  // Puts back what the frame covered.
  ~ProgressFrame();
  ProgressFrame(const ProgressFrame&) = delete;
  ProgressFrame& operator=(const ProgressFrame&) = delete;

  // Saves the covered rows the first time, then draws the hint and the box with its title.
  void Open(const ProgressBox& box);
  bool IsOpen() const { return open_; }

  Attribute Normal() const { return colours_.normal; }
  Attribute Highlight() const { return colours_.highlight; }
  Console& GetConsole() { return console_; }
  Screen& GetScreen() { return console_.screen(); }

  // "~Elapsed Time:~ " and the time since `start` (seconds since midnight).
  void WriteElapsed(int column, int row, std::int32_t start);
  // Shows what was drawn (at a limited rate), then reads the waiting keys: true on Esc or a
  // click on the hint's "Esc".
  bool CancelRequested();
  // The run failed: keys typed ahead are dropped instead of given back.
  void ForgetTypedKeys() { escape_.ForgetKeptKeys(); }
  // The keys typed meanwhile go back to the keyboard now, for a window that stays open.
  void GiveBackTypedKeys() { escape_.GiveBackKeys(); }

 private:
  Console& console_;
  EscapePoll escape_;
  SavedArea under_;
  bool open_ = false;
  ProgressColours colours_;
};

}  // namespace zel
