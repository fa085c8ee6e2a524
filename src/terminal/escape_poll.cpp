// The cancel poll of long work.
#include "terminal/escape_poll.h"

namespace zel {

EscapePoll::~EscapePoll() { GiveBackKeys(); }

void EscapePoll::GiveBackKeys() {
  if (!cancelled_) console_.keyboard().PushKeys(kept_);
  kept_.clear();
}

bool EscapePoll::CancelRequested() {
  Keyboard& keyboard = console_.keyboard();
  for (;;) {
    const KeyCode key = keyboard.PollKey();
    if (key == keys::kNone) return false;
    if (key == keys::kEsc) {
      cancelled_ = true;
      return true;
    }
    if (keys::IsMouseKey(key)) {
      if (key == keys::kLeftClick && click_row_ > 0 && keyboard.MouseRow() == click_row_ &&
          keyboard.MouseColumn() >= click_column_ &&
          keyboard.MouseColumn() < click_column_ + click_width_) {
        cancelled_ = true;
        return true;
      }
      continue;  // a click elsewhere means nothing while the work runs
    }
    kept_.push_back(key);
  }
}

}  // namespace zel
