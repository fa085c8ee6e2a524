// The scripted terminal of tests.
#include "terminal/scripted_terminal.h"

#include <cstdio>
#include <cstdlib>

namespace zel {
namespace {
// Plays queued events to the program and keeps a copy of the screen it last showed. Poll hands out
// the script from front to back; once that is empty, only reads willing to wait are counted, and
// the count decides between Esc, Alt-X and aborting.
constexpr int kEscReadsBeforeExit = 1000;
constexpr int kReadsBeforeAbort = 2000;
}  // namespace

void ScriptedTerminal::AddKey(KeyCode key) { script_.push_back(InputEvent{key, 0, 0}); }

void ScriptedTerminal::AddKeys(const std::vector<KeyCode>& keys_to_add) {
  for (KeyCode key : keys_to_add) AddKey(key);
}

void ScriptedTerminal::AddText(std::string_view cp437_text) {
  // The cast keeps bytes above 127 positive where char is signed: 0x81 becomes key 129.
  for (char ch : cp437_text) AddKey(static_cast<std::uint8_t>(ch));
}

void ScriptedTerminal::AddClick(int column, int row, KeyCode button) {
  script_.push_back(InputEvent{button, column, row});
}

void ScriptedTerminal::AddDoubleClick(int column, int row) {
  AddClick(column, row, keys::kLeftClick);
  AddClick(column, row, keys::kDoubleClick);
}

std::string ScriptedTerminal::Dump() const {
  std::string text;
  for (int row = 1; row <= kScreenRows; ++row) {
    text += shown_.ReadRow(row);
    text += '\n';
  }
  return text;
}

void ScriptedTerminal::Show(const Screen& screen) {
  // A full copy, so drawing done after this stays unseen by the test until the next Show.
  shown_ = screen;
  ++show_count_;
}

bool ScriptedTerminal::Poll(InputEvent& event, int timeout_ms) {
  if (!script_.empty()) {
    event = script_.front();
    script_.pop_front();
    return true;
  }
  // A look without waiting finds nothing: no key was pressed.
  if (timeout_ms <= 0) return false;
  ++reads_past_end_;
  // Waiting reads 1 to 1000 past the end give Esc, 1001 to 2000 give Alt-X, and read 2001 aborts.
  if (reads_past_end_ > kReadsBeforeAbort) {
    std::fprintf(stderr,
                 "ScriptedTerminal: the script ran out %d reads ago and the program still waits "
                 "for keys; screen:\n%s",
                 reads_past_end_, Dump().c_str());
    std::abort();
  }
  event = InputEvent{reads_past_end_ > kEscReadsBeforeExit ? keys::kAltX : keys::kEsc, 0, 0};
  return true;
}

}  // namespace zel
