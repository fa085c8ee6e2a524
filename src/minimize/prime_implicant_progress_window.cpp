// The Quine-McCluskey progress window.
#include "minimize/prime_implicant_progress_window.h"

#include <cstdio>
#include <string>

#include "system/clock.h"
#include "system/elapsed_time.h"
#include "system/text_layout.h"

namespace zel {
namespace {

constexpr int kLeft = 15;
constexpr int kRight = 66;
constexpr int kTop = 3;

}  // namespace

PrimeImplicantProgressWindow::PrimeImplicantProgressWindow(Console& console)
    : console_(console), escape_(console) {
  if (console_.IsMonochrome()) {
    normal_ = 0x70;
    highlight_ = 0x0F;
  }
}

PrimeImplicantProgressWindow::~PrimeImplicantProgressWindow() {
  if (!open_) return;
  console_.screen().Restore(under_);
  console_.Refresh();
}

void PrimeImplicantProgressWindow::Open(int variables) {
  variables_ = variables;
  start_ = SecondsSinceMidnight();
  const int bottom = variables > 6 ? 9 : 8;
  Screen& screen = console_.screen();
  if (!open_) under_ = screen.Save(1, 1, 80, bottom + 1);
  open_ = true;
  screen.WriteHighlighted(kEscapeHintColumn, 1, normal_, highlight_, "~Esc~=Cancel");
  screen.Box(kLeft, kTop, kRight, bottom, normal_, BoxStyle::kDouble);
  screen.Write(17, kTop, normal_, "Quine-McCluskey Minimization Algorithm");
  console_.Refresh();
}

void PrimeImplicantProgressWindow::ShowCounters(int iteration, std::uint32_t terms, bool arrow_up,
                                                std::uint32_t compared) {
  std::string line = "~Iteration:~" + RightAligned(static_cast<std::uint32_t>(iteration), 3) +
                     "   ~Terms:~ " + RightAligned(terms, 6);
  line += static_cast<char>(arrow_up ? 0x18 : 0x19);
  line += "   ~Compared:~" + RightAligned(compared, 6);
  console_.screen().WriteHighlighted(17, 5, normal_, highlight_, line);
  ShowCompared(compared);
}

void PrimeImplicantProgressWindow::ShowCompared(std::uint32_t compared) {
  Screen& screen = console_.screen();
  screen.Write(59, 5, normal_, RightAligned(compared, 6));
  if (variables_ > 6) {
    screen.WriteHighlighted(17, 8, normal_, highlight_,
                            "~Elapsed Time:~ " + ElapsedTimeText(start_));
  }
  console_.RefreshThrottled();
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
  Screen& screen = console_.screen();
  screen.Fill(17, 6, kRight - 2, 6, normal_);
  screen.Write(17, 6, normal_, text);
  console_.RefreshThrottled();
}

bool PrimeImplicantProgressWindow::CancelRequested() {
  console_.RefreshThrottled();
  return escape_.CancelRequested();
}

}  // namespace zel
