// The minimum-cover search window.
#include "minimize/cover_search_window.h"

#include <cstdio>
#include <string>

#include "system/clock.h"
#include "system/elapsed_time.h"
#include "system/text_layout.h"

namespace zel {
namespace {

constexpr int kLeft = 19;
constexpr int kRight = 61;
constexpr int kTop = 9;
constexpr int kBottom = 15;

}  // namespace

CoverSearchWindow::CoverSearchWindow(Console& console) : console_(console), escape_(console) {
  if (console_.IsMonochrome()) {
    normal_ = 0x70;
    highlight_ = 0x0F;
  }
  start_ = SecondsSinceMidnight();
  Screen& screen = console_.screen();
  under_ = screen.SaveAll();
  screen.Fill(kEscapeHintColumn, 1, 80, 1, normal_);
  screen.WriteHighlighted(kEscapeHintColumn, 1, normal_, highlight_, "~Esc~=Stop");
  screen.Box(kLeft, kTop, kRight, kBottom, normal_, BoxStyle::kDouble);
  screen.Write(kLeft + 2, kTop, normal_, "Searching for the Minimum Cover");
  Poll(0, 0);
}

CoverSearchWindow::~CoverSearchWindow() {
  console_.screen().Restore(under_);
  console_.Refresh();
}

bool CoverSearchWindow::Poll(std::size_t best, std::size_t at_least) {
  Screen& screen = console_.screen();
  const int left = kLeft + 2;
  screen.WriteHighlighted(left, kTop + 2, normal_, highlight_,
                          "~Best Cover Found:~ " +
                              (best == 0 ? std::string(6, ' ') : RightAligned(best, 6)) +
                              " Primes");
  screen.WriteHighlighted(left, kTop + 3, normal_, highlight_,
                          "~At Least Needed:~  " + RightAligned(at_least, 6) + " Primes");
  screen.WriteHighlighted(left, kTop + 4, normal_, highlight_,
                          "~Elapsed Time:~ " + ElapsedTimeText(start_));
  console_.RefreshThrottled();
  if (!stopped_) stopped_ = escape_.CancelRequested();
  return stopped_;
}

}  // namespace zel
