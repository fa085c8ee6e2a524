// A group of radio buttons.
#include "platform/radio_group.h"

#include <algorithm>

#include "platform/widget_drawing.h"

namespace zel {

namespace {
// Keeps one choice, selected_, apart from the highlight, cursor_: Up, Down, Home and End move only
// the highlight, and SetSelected moves both. Space, a hot key and a click choose through
// SetSelected, whose range check covers them all. selected_ is 0 only while the group has no
// items, as AddItem chooses the first. Item i is drawn i rows below the title, the layout Contains
// and HandleClick count on.
constexpr std::uint8_t kBullet = 7;
}

RadioGroup::RadioGroup(int column, int row, std::string title)
    : column_(column), row_(row), title_(std::move(title)) {}

void RadioGroup::AddItem(std::string text, KeyCode hot_key) {
  items_.push_back({std::move(text), hot_key});
  if (selected_ == 0) selected_ = 1;  // a group always has one choice
}

void RadioGroup::SetSelected(int item) {
  // A number out of range changes nothing, so the earlier choice stays.
  if (item >= 1 && item <= ItemCount()) {
    selected_ = item;
    cursor_ = item;
  }
}

int RadioGroup::Width() const {
  int width = VisibleLength(title_);
  // Text starts five cells in: a title of 12 and an item of 10 characters give 15.
  for (const Item& item : items_) width = std::max(width, VisibleLength(item.text) + 5);
  return width;
}

void RadioGroup::Draw(Screen& screen, const DialogContext& context, bool focused) const {
  const WidgetColours& colours = *context.colours;
  if (!title_.empty())
    screen.WriteHighlighted(context.Column(column_), context.Row(row_), colours.body,
                            colours.highlight, title_);
  const int width = Width();
  for (int i = 1; i <= ItemCount(); ++i) {
    const int column = context.Column(column_);
    const int row = context.Row(row_ + i);
    const bool bar = focused && i == cursor_;
    const Attribute normal = bar ? colours.list_bar : colours.body;
    const Attribute hot = bar ? colours.button_focus_hot : colours.highlight;
    // Blanks the row to the common width first, so the highlight bar is equally long on each item.
    screen.WriteChar(column, row, normal, ' ', width);
    screen.Write(column + 1, row, normal, "( )");
    if (i == selected_) screen.WriteChar(column + 2, row, normal, kBullet);
    screen.WriteHighlighted(column + 5, row, normal, hot, items_[i - 1].text);
  }
}

KeyUse RadioGroup::HandleKey(KeyCode key, const DialogContext&) {
  switch (key) {
    case keys::kUp:
      if (cursor_ <= 1) return KeyUse::kIgnored;  // on to the prior control
      --cursor_;
      return KeyUse::kUsed;
    case keys::kDown:
      if (cursor_ >= ItemCount()) return KeyUse::kIgnored;
      ++cursor_;
      return KeyUse::kUsed;
    case keys::kHome:
      cursor_ = 1;
      return KeyUse::kUsed;
    case keys::kEnd:
      cursor_ = std::max(1, ItemCount());
      return KeyUse::kUsed;
    case keys::kSpace:
      SetSelected(cursor_);
      return KeyUse::kUsed;
    default:
      return KeyUse::kIgnored;
  }
}

KeyUse RadioGroup::HandleHotKey(KeyCode key) {
  // Without this, kNone would choose an item added with kNone as its hot key.
  if (key == keys::kNone) return KeyUse::kIgnored;
  for (int i = 1; i <= ItemCount(); ++i) {
    if (items_[i - 1].hot_key == key) {
      SetSelected(i);
      return KeyUse::kUsed;
    }
  }
  return DialogControl::HandleHotKey(key);
}

bool RadioGroup::Contains(const DialogContext& context, int column, int row) const {
  return row >= context.Row(row_) && row <= context.Row(row_ + ItemCount()) &&
         column >= context.Column(column_) && column < context.Column(column_ + Width());
}

KeyUse RadioGroup::HandleClick(const DialogContext& context, int, int row, bool) {
  const int item = row - context.Row(row_);
  // The title row gives 0 and leaves the choice alone.
  if (item >= 1) SetSelected(item);
  return KeyUse::kUsed;
}

void RadioGroup::OnFocus() {
  // Drops a highlight moved without Space: entering the group starts at the chosen item.
  if (selected_ >= 1) cursor_ = selected_;
}

}  // namespace zel
