// The Akers progress window.
#include "minimize/akers_progress_window.h"

#include <cstdio>
#include <string>

#include "system/clock.h"
#include "system/text_layout.h"

namespace zel {
namespace {

// Draws the progress box of a run on fixed screen rows. The drawing methods call Open first, so
// whichever report comes first puts the frame up. Row 5 is shared by the sorting message and the
// iteration line, row 6 by the row and column reports, which is why they blank their row before
// writing. The elapsed time on row 8 is measured from start_, which ShowSortingTerms sets.
constexpr int kLeft = 19;
constexpr int kRight = 61;
constexpr int kTop = 3;
constexpr int kBottom = 9;
constexpr int kTextColumn = 21;

}  // namespace

AkersProgressWindow::AkersProgressWindow(Console& console) : frame_(console) {}

void AkersProgressWindow::Open() {
  // Later reports find the frame open and leave it as it stands, so the box is set up once.
  if (frame_.IsOpen()) return;
  ProgressBox box;
  box.left = kLeft;
  box.top = kTop;
  box.right = kRight;
  box.bottom = kBottom;
  box.title = "Akers Minimization Algorithm";
  box.title_column = kTextColumn;
  box.saved_bottom = kBottom + 1;
  frame_.Open(box);
}

void AkersProgressWindow::ShowElapsed() { frame_.WriteElapsed(kTextColumn, 8, start_); }

void AkersProgressWindow::ShowSortingTerms(std::int32_t start_time) {
  // Must come before ShowElapsed, which passes start_ to the frame as the beginning of the run.
  start_ = start_time;
  Open();
  Screen& screen = frame_.GetScreen();
  screen.Fill(kTextColumn, 5, kRight - 2, 5, frame_.Normal());
  screen.Write(kTextColumn, 5, frame_.Normal(), "Sorting Terms...");
  ShowElapsed();
  frame_.GetConsole().Refresh();
}

void AkersProgressWindow::ShowIteration(int iteration, int live_count) {
  Open();
  Screen& screen = frame_.GetScreen();
  screen.Fill(kTextColumn, 5, kRight - 2, 5, frame_.Normal());
  screen.WriteHighlighted(kTextColumn, 5, frame_.Normal(), frame_.Highlight(),
                          "~Iteration:~ " + RightAligned(iteration, 3) + "   ~Terms Remaining:~ " +
                              RightAligned(live_count, 5));
  frame_.GetConsole().RefreshThrottled();
}

void AkersProgressWindow::ShowRow(int row) {
  Open();
  Screen& screen = frame_.GetScreen();
  screen.Fill(kTextColumn, 6, kRight - 2, 6, frame_.Normal());
  screen.Write(kTextColumn, 6, frame_.Normal(), "Comparing Row: ");
  // Column 36 is where the 15-character label that starts in column 21 ends.
  screen.Write(36, 6, frame_.Normal(), RightAligned(row, 5));
  ShowElapsed();
  frame_.GetConsole().RefreshThrottled();
}

void AkersProgressWindow::ShowColumn(int variable) {
  Open();
  Screen& screen = frame_.GetScreen();
  screen.Fill(kTextColumn, 6, kRight - 2, 6, frame_.Normal());
  screen.Write(kTextColumn, 6, frame_.Normal(), "Comparing Column: ");
  // This label has 18 characters, so the number starts in column 39.
  screen.Write(39, 6, frame_.Normal(), RightAligned(variable, 2));
  ShowElapsed();
  frame_.GetConsole().RefreshThrottled();
}

bool AkersProgressWindow::CancelRequested() { return frame_.CancelRequested(); }

}  // namespace zel
