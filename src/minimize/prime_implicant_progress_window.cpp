// The Quine-McCluskey progress window.
#include "minimize/prime_implicant_progress_window.h"

#include <cstdio>
#include <string>

#include "system/clock.h"
#include "system/text_layout.h"

namespace zel {
namespace {

// Draws the search's counters in a framed box on the text screen. Open comes first: it stores the
// variable count and start time that later calls use. ShowCounters lays out all of row 5 once per
// iteration, then ShowCompared overwrites only its last number; ShowActivity owns row 6.
constexpr int kLeft = 15;
constexpr int kRight = 66;
constexpr int kTop = 3;

}  // namespace

PrimeImplicantProgressWindow::PrimeImplicantProgressWindow(Console& console) : frame_(console) {}

void PrimeImplicantProgressWindow::Open(int variables) {
  variables_ = variables;
  start_ = SecondsSinceMidnight();
  ProgressBox box;
  box.left = kLeft;
  box.top = kTop;
  box.right = kRight;
  // From 7 variables on, row 8 holds the elapsed time and the border moves down to 9; otherwise
  // row 8 is the border itself.
  box.bottom = variables > 6 ? 9 : 8;
  box.title = "Quine-McCluskey Minimization Algorithm";
  box.title_column = 17;
  box.saved_bottom = box.bottom + 1;
  frame_.Open(box);
  frame_.GetConsole().Refresh();
}

void PrimeImplicantProgressWindow::ShowCounters(int iteration, std::uint32_t terms, bool arrow_up,
                                                std::uint32_t compared) {
  std::string line = "~Iteration:~" + RightAligned(static_cast<std::uint32_t>(iteration), 3) +
                     "   ~Terms:~ " + RightAligned(terms, 6);
  // These codes are the up and down arrows of code page 437.
  line += static_cast<char>(arrow_up ? 0x18 : 0x19);
  line += "   ~Compared:~" + RightAligned(compared, 6);
  frame_.GetScreen().WriteHighlighted(17, 5, frame_.Normal(), frame_.Highlight(), line);
  ShowCompared(compared);
}

void PrimeImplicantProgressWindow::ShowCompared(std::uint32_t compared) {
  Screen& screen = frame_.GetScreen();
  // Column 59 is where ShowCounters ends up: 17 plus 13 for the iteration, 17 for terms and arrow,
  // 12 for the label, tildes not counted.
  screen.Write(59, 5, frame_.Normal(), RightAligned(compared, 6));
  if (variables_ > 6) {
    frame_.WriteElapsed(17, 8, start_);
  }
  frame_.GetConsole().RefreshThrottled();
}

void PrimeImplicantProgressWindow::ShowActivity(PrimeImplicantActivity activity) {
  const char* text = "";
  switch (activity) {
    case PrimeImplicantActivity::kDumping:
      text = "Dumping Terms...";
      break;
    case PrimeImplicantActivity::kRetrieving:
      text = "Retrieving Terms...";
      break;
    case PrimeImplicantActivity::kCreatingTable:
      text = "Creating Table...";
      break;
    case PrimeImplicantActivity::kNone:
      break;
  }
  Screen& screen = frame_.GetScreen();
  // Blanking first matters because "Dumping Terms..." is shorter than "Retrieving Terms..." and
  // would leave its tail; kNone just leaves the row blank.
  screen.Fill(17, 6, kRight - 2, 6, frame_.Normal());
  screen.Write(17, 6, frame_.Normal(), text);
  frame_.GetConsole().RefreshThrottled();
}

bool PrimeImplicantProgressWindow::CancelRequested() { return frame_.CancelRequested(); }

}  // namespace zel
