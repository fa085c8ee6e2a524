// Keyboard and mouse reading over a Terminal: waiting with an idle procedure, key hooks,
// pushed-back keys and the position of the last mouse event.
#pragma once

#include <deque>
#include <functional>
#include <vector>

#include "terminal/key_codes.h"
#include "terminal/terminal.h"

namespace zel {

class Keyboard {
 public:
  // Called repeatedly (about every 50 ms) while a key is awaited.
  using IdleProcedure = std::function<void()>;
  // Sees each key before the caller; may change it. Returning true swallows the key.
  using KeyHook = std::function<bool(KeyCode& key)>;
  // Called before every wait so the screen is shown first (Console sets it).
  using BeforeWait = std::function<void()>;

  explicit Keyboard(Terminal& terminal) : terminal_(terminal) {}

  // Waits for the next key (runs the idle procedure while waiting, then the hooks).
  KeyCode ReadKey();
  // A key if one is waiting, else keys::kNone; does not wait and skips the idle procedure.
  KeyCode PollKey();
  // True when a key is waiting (it stays waiting).
  bool KeyPressed();

  // Puts keys in front of the input, in order (menus turn choices into keys this way).
  void PushKey(KeyCode key);
  void PushKeys(const std::vector<KeyCode>& keys);
  void FlushPending();  // drops pushed and waiting keys

  void SetIdleProcedure(IdleProcedure idle) { idle_ = std::move(idle); }
  void ClearIdleProcedure() { idle_ = nullptr; }
  // Hooks run in the order added; the id removes one again.
  int AddKeyHook(KeyHook hook);
  void RemoveKeyHook(int id);
  void SetBeforeWait(BeforeWait before) { before_wait_ = std::move(before); }

  // Mouse position of the last mouse event (1-based; 0 before the first).
  int MouseColumn() const { return mouse_column_; }
  int MouseRow() const { return mouse_row_; }
  // The last key ReadKey or PollKey returned.
  KeyCode LastKey() const { return last_key_; }

  std::uint8_t ShiftState() const { return terminal_.ShiftState(); }

 private:
  bool Fetch(InputEvent& event, int timeout_ms);
  bool ApplyHooks(KeyCode& key);
  void Note(const InputEvent& event);

  Terminal& terminal_;
  std::deque<InputEvent> pending_;
  IdleProcedure idle_;
  struct Hook {
    int id;
    KeyHook hook;
  };
  std::vector<Hook> hooks_;
  int next_hook_id_ = 1;
  BeforeWait before_wait_;
  int mouse_column_ = 0;
  int mouse_row_ = 0;
  KeyCode last_key_ = keys::kNone;
};

}  // namespace zel
