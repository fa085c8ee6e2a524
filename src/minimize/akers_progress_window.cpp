// The Akers progress window.
#include "minimize/akers_progress_window.h"

#include <cstdio>
#include <string>

#include "system/clock.h"
#include "system/elapsed_time.h"
#include "system/text_layout.h"

namespace zel {
namespace {

constexpr int kLeft = 19;
constexpr int kRight = 61;
constexpr int kTop = 3;
constexpr int kBottom = 9;
constexpr int kTextColumn = 21;

}  // namespace

AkersProgressWindow::AkersProgressWindow(Console& console) : console_(console), escape_(console) {
  if (console_.IsMonochrome()) {
    normal_ = 0x70;
    highlight_ = 0x0F;
  }
}

AkersProgressWindow::~AkersProgressWindow() {
  if (!open_) return;
  console_.screen().Restore(under_);
  console_.Refresh();
}

void AkersProgressWindow::Open() {
  if (open_) return;
  Screen& screen = console_.screen();
  under_ = screen.Save(1, 1, kScreenColumns, kBottom + 1);
  open_ = true;
  screen.WriteHighlighted(kEscapeHintColumn, 1, normal_, highlight_, "~Esc~=Cancel");
  screen.Box(kLeft, kTop, kRight, kBottom, normal_, BoxStyle::kDouble);
  screen.Write(kTextColumn, kTop, normal_, "Akers Minimization Algorithm");
}

void AkersProgressWindow::ShowElapsed() {
  console_.screen().WriteHighlighted(kTextColumn, 8, normal_, highlight_,
                                     "~Elapsed Time:~ " + ElapsedTimeText(start_));
}

void AkersProgressWindow::ShowSortingTerms(std::int32_t start_time) {
  start_ = start_time;
  Open();
  Screen& screen = console_.screen();
  screen.Fill(kTextColumn, 5, kRight - 2, 5, normal_);
  screen.Write(kTextColumn, 5, normal_, "Sorting Terms...");
  ShowElapsed();
  console_.Refresh();
}

void AkersProgressWindow::ShowIteration(int iteration, int live_count) {
  Open();
  Screen& screen = console_.screen();
  screen.Fill(kTextColumn, 5, kRight - 2, 5, normal_);
  screen.WriteHighlighted(kTextColumn, 5, normal_, highlight_,
                          "~Iteration:~ " + RightAligned(iteration, 3) + "   ~Terms Remaining:~ " +
                              RightAligned(live_count, 5));
  console_.RefreshThrottled();
}

void AkersProgressWindow::ShowRow(int row) {
  Open();
  Screen& screen = console_.screen();
  screen.Fill(kTextColumn, 6, kRight - 2, 6, normal_);
  screen.Write(kTextColumn, 6, normal_, "Comparing Row: ");
  screen.Write(36, 6, normal_, RightAligned(row, 5));
  ShowElapsed();
  console_.RefreshThrottled();
}

void AkersProgressWindow::ShowColumn(int variable) {
  Open();
  Screen& screen = console_.screen();
  screen.Fill(kTextColumn, 6, kRight - 2, 6, normal_);
  screen.Write(kTextColumn, 6, normal_, "Comparing Column: ");
  screen.Write(39, 6, normal_, RightAligned(variable, 2));
  ShowElapsed();
  console_.RefreshThrottled();
}

bool AkersProgressWindow::CancelRequested() {
  console_.RefreshThrottled();
  return escape_.CancelRequested();
}

}  // namespace zel
