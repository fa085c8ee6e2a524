// The console: screen, keyboard and terminal together.
#include "terminal/console.h"

namespace zel {

Console::Console(Terminal& terminal) : terminal_(terminal), keyboard_(terminal) {
  screen_.SetMonochrome(!terminal.HasColours());
  // The callback keeps this console's address, so the object must stay where it was built.
  keyboard_.SetBeforeWait([this] { Refresh(); });
}

KeyCode Console::ReadKey() {
  if (notice_.empty()) return keyboard_.ReadKey();
  // Drawn at the wait itself: whatever the command redrew since cannot hide it.
  const SavedArea under = screen_.Save(1, kScreenRows, kScreenColumns, kScreenRows);
  const Attribute attribute = screen_.AttributeAt(1, kScreenRows);
  screen_.WriteChar(1, kScreenRows, attribute, ' ', kScreenColumns);
  // Starting at column 3 of 80, the text is cut to 77 characters and ends by column 79.
  screen_.Write(3, kScreenRows, attribute, notice_.substr(0, kScreenColumns - 3));
  notice_.clear();
  const KeyCode key = keyboard_.ReadKey();
  // This changes only the screen buffer; the terminal follows at the next refresh.
  screen_.Restore(under);
  return key;
}

void Console::Refresh() {
  terminal_.Show(screen_);
  last_refresh_ = std::chrono::steady_clock::now();
}

void Console::RefreshThrottled() {
  auto now = std::chrono::steady_clock::now();
  if (now - last_refresh_ >= std::chrono::milliseconds(100)) Refresh();
}

bool Console::EscapePressed() {
  auto now = std::chrono::steady_clock::now();
  // Too soon after the last poll the answer is false without looking at the input.
  if (now - last_escape_poll_ < std::chrono::milliseconds(terminal_.EscapePollIntervalMs()))
    return false;
  last_escape_poll_ = now;
  RefreshThrottled();
  for (;;) {
    // Keys ahead of Esc are lost; the loop stops at Esc and reads none behind it.
    KeyCode key = keyboard_.PollKey();
    if (key == keys::kNone) return false;
    if (key == keys::kEsc) return true;
  }
}

void Console::Delay(int ms) {
  // Not throttled, so the pause begins with the latest drawing shown.
  Refresh();
  terminal_.Pause(ms);
}

}  // namespace zel
