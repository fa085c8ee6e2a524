// The minimum-cover search window.
#include "minimize/cover_search_window.h"

#include <string>

#include "system/clock.h"
#include "system/text_layout.h"

namespace zel {
namespace {

// Draws the box once, then rewrites its value lines on each poll: the search passes its counts in,
// and the returned flag carries a stop request back. That flag is never cleared, so every later
// poll answers true as well.
constexpr int kLeft = 19;
constexpr int kRight = 61;
constexpr int kTop = 9;
constexpr int kBottom = 15;

}  // namespace

CoverSearchWindow::CoverSearchWindow(Console& console) : frame_(console) {
  start_ = SecondsSinceMidnight();
  ProgressBox box;
  box.left = kLeft;
  box.top = kTop;
  box.right = kRight;
  box.bottom = kBottom;
  box.title = "Searching for the Minimum Cover";
  box.title_column = kLeft + 2;
  box.hint = "~Esc~=Stop";
  box.clear_hint_row = true;
  frame_.Open(box);
  // Fills the value lines before the search first reports: a best count of 0 shows as six blanks,
  // while the bound shows as 0.
  Poll(0, 0);
}

bool CoverSearchWindow::Poll(std::size_t best, std::size_t at_least) {
  Screen& screen = frame_.GetScreen();
  const int left = kLeft + 2;
  screen.WriteHighlighted(left, kTop + 2, frame_.Normal(), frame_.Highlight(),
                          "~Best Cover Found:~ " +
                              (best == 0 ? std::string(6, ' ') : RightAligned(best, 6)) +
                              " Primes");
  screen.WriteHighlighted(left, kTop + 3, frame_.Normal(), frame_.Highlight(),
                          "~At Least Needed:~  " + RightAligned(at_least, 6) + " Primes");
  frame_.WriteElapsed(left, kTop + 4, start_);
  // After a stop, CancelRequested is not asked again; the screen is still refreshed while the
  // search winds down.
  if (stopped_) {
    frame_.GetConsole().RefreshThrottled();
  } else {
    stopped_ = frame_.CancelRequested();
  }
  return stopped_;
}

}  // namespace zel
