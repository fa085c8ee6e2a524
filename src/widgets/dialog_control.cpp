// The base of the controls of a dialog form.
#include "widgets/dialog_control.h"

namespace zel {

bool DialogControl::CursorAt(const DialogContext&, int&, int&) const { return false; }

KeyUse DialogControl::HandleKey(KeyCode, const DialogContext&) { return KeyUse::kIgnored; }

KeyUse DialogControl::HandleHotKey(KeyCode key) {
  return key != keys::kNone && key == hot_key_ ? KeyUse::kUsed : KeyUse::kIgnored;
}

KeyUse DialogControl::HandleClick(const DialogContext&, int, int, bool) { return KeyUse::kUsed; }

}  // namespace zel
