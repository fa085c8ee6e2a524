// The All Minima progress window.
#include "minimize/all_minima_window.h"

#include <string>

#include "minimize/cover_search_window.h"
#include "system/clock.h"
#include "system/text_layout.h"

namespace zel {
namespace {

// The box comes from SearchWindowBox, so the text positions use the same shared corner constants.
constexpr int kLeft = kSearchWindowLeft;
constexpr int kTop = kSearchWindowTop;

}  // namespace

// The first Poll with zeros draws the figures at once, before the search reports anything.
AllMinimaWindow::AllMinimaWindow(Console& console) : frame_(console) {
  start_ = SecondsSinceMidnight();
  frame_.Open(SearchWindowBox("Searching for All Minimal Models"));
  Poll(0, 0, 0);
}

// Once a cancel is seen, stopped_ stays true, so each later call keeps answering stop without
// asking the keyboard again.
bool AllMinimaWindow::Poll(std::size_t primes, std::size_t at_least, std::uint64_t models) {
  Screen& screen = frame_.GetScreen();
  const int left = kLeft + 2;
  // Labels are padded to 21 columns so the figures line up: "At Least Needed:" has 16 characters
  // and gets 5 blanks. A label longer than 21 would make the unsigned difference wrap.
  const auto line = [&](int row, const std::string& label, const std::string& figure,
                        const char* unit) {
    screen.WriteHighlighted(
        left, row, frame_.Normal(), frame_.Highlight(),
        "~" + label + "~" + std::string(21 - label.size(), ' ') + figure + unit);
  };
  // Zero means no cover yet, shown as six blanks, the width of the figure.
  line(kTop + 2,
       "Fewest Primes Found:", primes == 0 ? std::string(6, ' ') : RightAligned(primes, 6),
       " Primes");
  line(kTop + 3, "At Least Needed:", RightAligned(at_least, 6), " Primes");
  line(kTop + 4, "Models Found:", RightAligned(models, 6), "       ");
  frame_.WriteElapsed(left, kTop + 5, start_);
  if (stopped_) {
    frame_.GetConsole().RefreshThrottled();
  } else {
    stopped_ = frame_.CancelRequested();
  }
  return stopped_;
}

}  // namespace zel
