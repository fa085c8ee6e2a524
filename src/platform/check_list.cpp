// A check list.
#include "platform/check_list.h"

#include <algorithm>

#include "platform/widget_drawing.h"
#include "system/cp437.h"

namespace zel {

// Keeps items that are each marked or clear, and one highlight, cursor_, that keys and clicks
// move. Items count from 1, so item i sits in items_[i - 1] and is drawn i rows below the title;
// Draw, Contains and HandleClick all rely on that layout. Space and a click both end in Toggle,
// which checks no range, so the callers here do. Up on the first item and Down on the last are
// left unused for the dialog.
CheckList::CheckList(int column, int row, std::string title)
    : column_(column), row_(row), title_(std::move(title)) {}

void CheckList::AddItem(std::string text, int item_id, bool marked) {
  items_.push_back({std::move(text), item_id, marked});
}

int CheckList::FindItem(int item_id) const {
  // Numbers need not be unique: the first item added with this number wins.
  for (int i = 1; i <= ItemCount(); ++i)
    if (items_[i - 1].id == item_id) return i;
  return 0;
}

int CheckList::Width() const {
  int width = 0;
  // Five cells before the text and one blank after it: a 10-character text needs 16.
  for (const Item& item : items_) width = std::max(width, VisibleLength(item.text) + 6);
  return width;
}

void CheckList::Draw(Screen& screen, const DialogContext& context, bool focused) const {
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
    screen.WriteChar(column, row, normal, ' ', width);
    screen.Write(column + 1, row, normal, "[ ]");
    if (items_[i - 1].marked) screen.WriteChar(column + 2, row, normal, cp437::kCheckMark);
    screen.WriteHighlighted(column + 5, row, normal, hot, items_[i - 1].text);
  }
}

KeyUse CheckList::HandleKey(KeyCode key, const DialogContext&) {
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
      // cursor_ is 1 even with no items, so the range test keeps Space from toggling a missing
      // item.
      if (cursor_ >= 1 && cursor_ <= ItemCount()) Toggle(cursor_);
      return KeyUse::kUsed;
    default:
      return KeyUse::kIgnored;
  }
}

bool CheckList::Contains(const DialogContext& context, int column, int row) const {
  return row >= context.Row(row_) && row <= context.Row(row_ + ItemCount()) &&
         column >= context.Column(column_) &&
         column < context.Column(column_ + std::max(Width(), VisibleLength(title_)));
}

KeyUse CheckList::HandleClick(const DialogContext& context, int, int row, bool) {
  // The title row gives 0, which changes nothing but still counts as used.
  const int item = row - context.Row(row_);
  if (item >= 1 && item <= ItemCount()) {
    cursor_ = item;
    Toggle(item);
  }
  return KeyUse::kUsed;
}

}  // namespace zel
