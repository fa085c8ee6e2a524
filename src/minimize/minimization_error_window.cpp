// The box of a minimization that stopped on its own.
#include "minimize/minimization_error_window.h"

#include "widgets/message_box.h"

namespace zel {

void ShowMinimizationError(Console& console, ResultCode code) {
  enum { kOkResult = 1 };
  MessageBox box("Error", MinimizationErrorLines(code));
  // The button, F10 and Esc share one result, so Run's answer needs no check.
  box.AddButton("   ~O~k   ", keys::kAltO, kOkResult);
  box.AddKey(keys::kF10, kOkResult);
  box.SetEscapeResult(kOkResult);
  box.Run(console);
}

}  // namespace zel
