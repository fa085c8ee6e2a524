// The minimum-cover search window.
#include "minimize/cover_search_window.h"

#include <string>

#include "system/clock.h"
#include "system/text_layout.h"
#include "terminal/key_codes.h"

namespace zel {
namespace {

constexpr int kLeft = kSearchWindowLeft;
constexpr int kRight = kSearchWindowRight;
constexpr int kTop = kSearchWindowTop;
// Row 15, the last one inside the frame (top 9, bottom 16); the figures take rows 11 to 13.
constexpr int kEndRow = kTop + 6;

// Tildes enclose the highlighted parts and take up no column on the screen.
const char* const kSearchHint = "~Esc~=Stop Search";
const char* const kEndHint = "~Enter~ or ~Esc~=Back to the Chart";
constexpr int kHintColumn = 3;

// Written from column 21, and the frame's right side is column 61, so a text has room for 40
// characters; the longest here has 38.
const char* EndText(CoverSearchEnd end) {
  switch (end) {
    case CoverSearchEnd::kProven:
      return "Proven: No Cover has Fewer Primes.";
    case CoverSearchEnd::kStopped:
      return "Stopped: the Best Cover Found is Kept.";
    case CoverSearchEnd::kTimeLimit:
      return "Time Limit Reached: Best Cover Kept.";
    case CoverSearchEnd::kInterrupted:
      return "Search Process Ended: Best Cover Kept.";
  }
  return "";
}

// The whole row is blanked first, so no tail of a longer text stays behind the hint.
void WriteRow25(ProgressFrame& frame, const char* hint) {
  Screen& screen = frame.GetScreen();
  screen.Fill(1, kScreenRows, kScreenColumns, kScreenRows, frame.Normal());
  screen.WriteHighlighted(kHintColumn, kScreenRows, frame.Normal(), frame.Highlight(), hint);
}

}  // namespace

ProgressBox SearchWindowBox(std::string_view title) {
  ProgressBox box;
  box.left = kSearchWindowLeft;
  box.top = kSearchWindowTop;
  box.right = kSearchWindowRight;
  box.bottom = kSearchWindowBottom;
  box.title = title;
  box.title_column = kSearchWindowLeft + 2;
  box.hint = "~Esc~=Stop";
  box.clear_hint_row = true;
  return box;
}

// The start time is set before the first Poll, which already draws the elapsed time from it.
CoverSearchWindow::CoverSearchWindow(Console& console) : frame_(console) {
  start_ = SecondsSinceMidnight();
  frame_.Open(SearchWindowBox("Searching for the Minimum Cover"));
  WriteRow25(frame_, kSearchHint);
  Poll(0, 0);
}

void CoverSearchWindow::DrawFigures(std::size_t best, std::size_t at_least) {
  Screen& screen = frame_.GetScreen();
  const int left = kLeft + 2;
  // While there is no cover, six blanks stand in for the number and keep "Primes" in its place.
  screen.WriteHighlighted(left, kTop + 2, frame_.Normal(), frame_.Highlight(),
                          "~Best Cover Found:~ " +
                              (best == 0 ? std::string(6, ' ') : RightAligned(best, 6)) +
                              " Primes");
  screen.WriteHighlighted(left, kTop + 3, frame_.Normal(), frame_.Highlight(),
                          "~At Least Needed:~  " + RightAligned(at_least, 6) + " Primes");
  frame_.WriteElapsed(left, kTop + 4, start_);
}

bool CoverSearchWindow::Poll(std::size_t best, std::size_t at_least) {
  DrawFigures(best, at_least);
  // A stop is final: later calls keep refreshing the screen but no longer ask about a cancel, and
  // go on answering true.
  if (stopped_) {
    frame_.GetConsole().RefreshThrottled();
  } else {
    stopped_ = frame_.CancelRequested();
  }
  return stopped_;
}

void CoverSearchWindow::ShowEnd(std::size_t best, std::size_t at_least, CoverSearchEnd end) {
  // The user's stop takes precedence over a time limit or an ended process, but a proven result is
  // still shown as proven.
  if (stopped_ && end != CoverSearchEnd::kProven) end = CoverSearchEnd::kStopped;
  DrawFigures(best, at_least);
  Screen& screen = frame_.GetScreen();
  // Columns 20 to 60 only, so the frame's sides stay.
  screen.Fill(kLeft + 1, kEndRow, kRight - 1, kEndRow, frame_.Normal());
  screen.Write(kLeft + 2, kEndRow, frame_.Highlight(), EndText(end));
  screen.Fill(kEscapeHintColumn, 1, kScreenColumns, 1, frame_.Normal());
  WriteRow25(frame_, kEndHint);
  // Keys typed while the search ran (unless Esc stopped it) come to this window first.
  frame_.GiveBackTypedKeys();
  Console& console = frame_.GetConsole();
  console.Refresh();  // the final figures, even when a key typed ahead closes the window
  for (;;) {
    const KeyCode key = console.ReadKey();
    if (key == keys::kEnter || key == keys::kEsc) return;
    if (key == keys::kLeftClick && console.keyboard().MouseRow() == kScreenRows) {
      // "Enter" and "Esc" of the hint.
      const int column = console.keyboard().MouseColumn();
      // Counted from the hint text: "Enter" stands in columns 3 to 7, " or " in 8 to 11, "Esc" in
      // 12 to 14. A change to the wording of kEndHint must change these offsets too.
      if ((column >= kHintColumn && column < kHintColumn + 5) ||
          (column >= kHintColumn + 9 && column < kHintColumn + 12)) {
        return;
      }
      // A click elsewhere on the hint row is ignored without a beep, like other mouse events
      // below.
      continue;
    }
    if (!keys::IsMouseKey(key)) console.Beep();
  }
}

}  // namespace zel
