// Keyboard reading: pushed keys first, then the terminal; the idle procedure runs while waiting.
#include "terminal/keyboard.h"

#include <algorithm>

namespace zel {
namespace {
// Serves keys from the pending_ queue before asking the terminal, so pushed keys come out ahead of
// new input. ReadKey waits in slices of 50 ms and runs the idle and before-wait procedures ahead
// of each; PollKey takes only what is ready. Both offer each key to the hooks first, and Note
// records just the keys that are returned.
constexpr int kIdleIntervalMs = 50;
}

bool Keyboard::Fetch(InputEvent& event, int timeout_ms) {
  if (!pending_.empty()) {
    event = pending_.front();
    pending_.pop_front();
    return true;
  }
  return terminal_.Poll(event, timeout_ms);
}

void Keyboard::Note(const InputEvent& event) {
  if (keys::IsMouseKey(event.key)) {
    mouse_column_ = event.column;
    mouse_row_ = event.row;
  }
  last_key_ = event.key;
}

// The first hook to return true swallows the key and ends the walk. Hooks get the key by
// reference, so one may replace it for later hooks and the reader.
bool Keyboard::ApplyHooks(KeyCode& key) {
  // A hook may remove itself (or others) while it runs, so walk a copy.
  std::vector<Hook> hooks = hooks_;
  for (auto& h : hooks)
    if (h.hook && h.hook(key)) return true;
  return false;
}

KeyCode Keyboard::ReadKey() {
  for (;;) {
    InputEvent event;
    bool got = false;
    if (!pending_.empty()) {
      got = Fetch(event, 0);
    } else {
      if (idle_) idle_();
      if (before_wait_) before_wait_();
      got = Fetch(event, kIdleIntervalMs);
    }
    if (!got || event.key == keys::kNone) continue;
    KeyCode key = event.key;
    if (ApplyHooks(key)) continue;
    event.key = key;
    Note(event);
    return key;
  }
}

KeyCode Keyboard::PollKey() {
  InputEvent event;
  while (Fetch(event, 0)) {
    if (event.key == keys::kNone) continue;
    KeyCode key = event.key;
    if (ApplyHooks(key)) continue;
    event.key = key;
    Note(event);
    return key;
  }
  return keys::kNone;
}

// The polled event is queued, not lost: the next read returns it, and hooks see it only then.
bool Keyboard::KeyPressed() {
  if (!pending_.empty()) return true;
  InputEvent event;
  if (terminal_.Poll(event, 0)) {
    pending_.push_back(event);
    return true;
  }
  return false;
}

void Keyboard::PushKey(KeyCode key) { pending_.push_back(InputEvent{key, 0, 0}); }

void Keyboard::PushKeys(const std::vector<KeyCode>& keys_to_push) {
  for (KeyCode key : keys_to_push) PushKey(key);
}

void Keyboard::FlushPending() {
  pending_.clear();
  InputEvent event;
  while (terminal_.Poll(event, 0)) {
  }
}

int Keyboard::AddKeyHook(KeyHook hook) {
  int id = next_hook_id_++;
  hooks_.push_back(Hook{id, std::move(hook)});
  return id;
}

void Keyboard::RemoveKeyHook(int id) {
  std::erase_if(hooks_, [id](const Hook& h) { return h.id == id; });
}

}  // namespace zel
