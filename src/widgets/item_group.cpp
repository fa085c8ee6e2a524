// The common part of check lists and radio groups.
#include "widgets/item_group.h"

#include <algorithm>

#include "widgets/widget_drawing.h"

namespace zel {

// Keeps a highlight over a column of items and leaves the meaning of the marks to the derived
// class: ShowsMark says which items carry one, Choose acts on Space or a click, and Moved hears of
// moves by key. The title is on row_ and item i on row_ + i. Draw, Contains and HandleClick all
// rely on that layout, so they must change together.
ItemGroup::ItemGroup(int column, int row, std::string title, std::string box, std::uint8_t mark)
    : column_(column), row_(row), title_(std::move(title)), box_(std::move(box)), mark_(mark) {}

// The widest item decides: a text of 10 visible characters after "[ ]" needs 10 + 3 + 3 = 16
// columns. Without items the width is 0.
int ItemGroup::Width() const {
  int width = 0;
  for (const std::string& text : texts_)
    width = std::max(width, VisibleLength(text) + static_cast<int>(box_.size()) + 3);
  return width;
}

void ItemGroup::Draw(Screen& screen, const DialogContext& context, bool focused) const {
  const WidgetColours& colours = *context.colours;
  if (!title_.empty())
    screen.WriteHighlighted(context.Column(column_), context.Row(row_), colours.body,
                            colours.highlight, title_);
  const int width = Width();
  const int column = context.Column(column_);
  const int text_column = column + static_cast<int>(box_.size()) + 2;
  for (int i = 1; i <= ItemCount(); ++i) {
    const int row = context.Row(row_ + i);
    const bool bar = focused && i == cursor_;
    const Attribute normal = bar ? colours.list_bar : colours.body;
    const Attribute hot = bar ? colours.button_focus_hot : colours.highlight;
    // The whole width is blanked first, so the bar is equally long on short and long items.
    screen.WriteChar(column, row, normal, ' ', width);
    screen.Write(column + 1, row, normal, box_);
    // The mark overwrites the middle of the box, so it is written after it: in "[ ]" the offset is
    // 3 / 2 = 1, the blank.
    if (ShowsMark(i))
      screen.WriteChar(column + 1 + static_cast<int>(box_.size()) / 2, row, normal, mark_);
    screen.WriteHighlighted(text_column, row, normal, hot, texts_[i - 1]);
  }
}

KeyUse ItemGroup::HandleKey(KeyCode key, const DialogContext&) {
  switch (key) {
    case keys::kUp:
      if (cursor_ <= 1) return KeyUse::kIgnored;  // on to the prior control
      --cursor_;
      Moved(cursor_);
      return KeyUse::kUsed;
    case keys::kDown:
      // This also holds for an empty group, where the highlight stays at 1.
      if (cursor_ >= ItemCount()) return KeyUse::kIgnored;
      ++cursor_;
      Moved(cursor_);
      return KeyUse::kUsed;
    case keys::kHome:
      cursor_ = 1;
      Moved(cursor_);
      return KeyUse::kUsed;
    case keys::kEnd:
      cursor_ = std::max(1, ItemCount());
      Moved(cursor_);
      return KeyUse::kUsed;
    case keys::kSpace:
      // In an empty group the highlight is 1 although there is no item 1 to choose.
      if (cursor_ >= 1 && cursor_ <= ItemCount()) Choose(cursor_);
      return KeyUse::kUsed;
    default:
      return KeyUse::kIgnored;
  }
}

bool ItemGroup::Contains(const DialogContext& context, int column, int row) const {
  // The title row counts as part of the control, and a title wider than the items widens the area.
  return row >= context.Row(row_) && row <= context.Row(row_ + ItemCount()) &&
         column >= context.Column(column_) &&
         column < context.Column(column_ + std::max(Width(), VisibleLength(title_)));
}

KeyUse ItemGroup::HandleClick(const DialogContext& context, int, int row, bool) {
  // A click on the title gives 0: it is used but chooses nothing.
  const int item = row - context.Row(row_);
  if (item >= 1 && item <= ItemCount()) {
    cursor_ = item;
    Choose(item);
  }
  return KeyUse::kUsed;
}

}  // namespace zel
