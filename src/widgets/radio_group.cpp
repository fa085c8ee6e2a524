// A group of radio buttons.
#include "widgets/radio_group.h"

namespace zel {

namespace {
// Keeps one chosen item and moves the highlight along with it; hot keys, choices and moves reach
// it through SetSelected, which ignores numbers outside the items.
constexpr std::uint8_t kBullet = 7;
}

RadioGroup::RadioGroup(int column, int row, std::string title)
    : ItemGroup(column, row, std::move(title), "( )", kBullet) {}

void RadioGroup::AddItem(std::string text, KeyCode hot_key) {
  AddText(std::move(text));
  hot_keys_.push_back(hot_key);
  if (selected_ == 0) selected_ = 1;  // a group always has one choice
}

void RadioGroup::SetSelected(int item) {
  if (item >= 1 && item <= ItemCount()) {
    selected_ = item;
    SetHighlighted(item);
  }
}

KeyUse RadioGroup::HandleHotKey(KeyCode key) {
  // An item added with kNone as its hot key must not match here.
  if (key == keys::kNone) return KeyUse::kIgnored;
  for (int i = 1; i <= ItemCount(); ++i) {
    if (hot_keys_[i - 1] == key) {
      SetSelected(i);
      return KeyUse::kUsed;
    }
  }
  return DialogControl::HandleHotKey(key);
}

void RadioGroup::OnFocus() {
  if (selected_ >= 1) SetHighlighted(selected_);
}

}  // namespace zel
