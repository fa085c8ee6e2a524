// The cancel poll of the progress windows.
#include "minimize/progress_escape_window.h"

namespace zel {

ProgressEscapePoll::~ProgressEscapePoll() {
  if (!cancelled_) console_.keyboard().PushKeys(kept_);
}

bool ProgressEscapePoll::CancelRequested() {
  Keyboard& keyboard = console_.keyboard();
  for (;;) {
    const KeyCode key = keyboard.PollKey();
    if (key == keys::kNone) return false;
    if (key == keys::kEsc) {
      cancelled_ = true;
      return true;
    }
    if (keys::IsMouseKey(key)) {
      if (key == keys::kLeftClick && keyboard.MouseRow() == 1 &&
          keyboard.MouseColumn() >= kEscapeHintColumn &&
          keyboard.MouseColumn() < kEscapeHintColumn + 3) {
        cancelled_ = true;
        return true;
      }
      continue;  // a click elsewhere means nothing while the work runs
    }
    kept_.push_back(key);
  }
}

}  // namespace zel
