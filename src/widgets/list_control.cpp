// A scrolling list inside a dialog form.
#include "widgets/list_control.h"

#include <algorithm>
#include <cctype>

#include "system/cp437.h"
#include "widgets/scroll_bar.h"
#include "widgets/widget_drawing.h"

namespace zel {

// Shows a window of rows onto a list whose items count from 1, with top_ the first one shown and
// current_ the highlighted one, 0 while the list is empty. Keys, clicks and the scroll bar all
// move through MoveTo, which clamps, scrolls and calls the cursor hook; SetItems and SetCurrent do
// not call it. The bottom is at least two rows below the top, which leaves a row inside the frame.
ListControl::ListControl(int left, int top, int right, int bottom, std::string title)
    : left_(left),
      top_row_(top),
      right_(right),
      bottom_(std::max(bottom, top + 2)),
      title_(std::move(title)) {}

void ListControl::SetItems(std::vector<std::string> items) {
  items_ = std::move(items);
  // The marks run parallel to the items, so they are renewed with them and old marks are lost.
  marks_.assign(items_.size(), false);
  current_ = items_.empty() ? 0 : 1;
  top_ = 1;
}

void ListControl::SetMarked(int item, bool marked) {
  if (item < 1 || item > ItemCount()) return;
  // With single marking the old mark goes before the new one is set; taking a mark away touches no
  // other item.
  if (marked && marking_ == ListMarking::kSingle) std::fill(marks_.begin(), marks_.end(), false);
  marks_[item - 1] = marked;
}

std::vector<int> ListControl::Marked() const {
  std::vector<int> marked;
  for (int i = 1; i <= ItemCount(); ++i)
    if (marks_[i - 1]) marked.push_back(i);
  return marked;
}

void ListControl::SetCurrent(int item) {
  // An empty list keeps current_ at 0; clamping to the range 1 to 0 would be undefined.
  if (items_.empty()) return;
  current_ = std::clamp(item, 1, ItemCount());
  KeepVisible();
}

void ListControl::KeepVisible() {
  const int rows = std::max(1, VisibleRows());
  if (current_ < top_) top_ = current_;
  // Scrolls just far enough: with 4 rows and item 9 current, top_ becomes 6 and items 6 to 9 show.
  if (current_ >= top_ + rows) top_ = current_ - rows + 1;
  // No blank rows are left below the last item while there are enough items: 10 items in 4 rows
  // stop at top_ 7.
  top_ = std::clamp(top_, 1, std::max(1, ItemCount() - rows + 1));
}

void ListControl::MoveTo(int item) {
  if (items_.empty()) return;
  const int before = current_;
  SetCurrent(item);
  // Up on the first item or Down on the last changes nothing, so the hook stays quiet.
  if (current_ != before && cursor_hook_) cursor_hook_(*this);
}

void ListControl::Draw(Screen& screen, const DialogContext& context, bool focused) const {
  const WidgetColours& colours = *context.colours;
  const int left = context.Column(left_), right = context.Column(right_);
  const int top = context.Row(top_row_), bottom = context.Row(bottom_);
  screen.Box(left, top, right, bottom, colours.body, BoxStyle::kSingle, false);
  if (!title_.empty()) {
    const std::string shown = " " + title_ + " ";
    screen.WriteCenteredHighlighted(left + 1, right - 1, top,
                                    focused ? colours.highlight : colours.body, colours.highlight,
                                    shown);
  }
  const int rows = VisibleRows();
  const int width = right - left - 1;
  const bool marks = marking_ != ListMarking::kNone;
  for (int r = 0; r < rows; ++r) {
    const int item = top_ + r;
    const int row = top + 1 + r;
    Attribute attr = colours.list;
    if (item == current_) attr = focused ? colours.list_bar : colours.list_bar_idle;
    // Each row is cleared before its text, so nothing of a longer item remains after scrolling.
    // Rows past the last item are cleared too.
    screen.WriteChar(left + 1, row, item <= ItemCount() ? attr : colours.list, ' ', width);
    if (item > ItemCount()) continue;
    int column = left + 1;
    if (marks) {
      if (marks_[item - 1]) screen.WriteChar(column, row, attr, cp437::kCheckMark);
      // The mark column is skipped on unmarked items as well, which keeps the texts aligned.
      ++column;
    }
    const std::string& text = items_[item - 1];
    // The text is cut before the right frame: with left 3 and right 34 it starts at 4 and has 30
    // columns, or 29 with marks.
    screen.Write(column, row, attr, std::string_view(text).substr(0, right - column));
  }
  // The bar replaces the right frame between the corners, only when some items do not fit.
  if (ItemCount() > rows)
    ScrollBar(right, top + 1, bottom - 1).Draw(screen, colours.body, current_, ItemCount());
}

KeyUse ListControl::HandleKey(KeyCode key, const DialogContext&) {
  const int rows = std::max(1, VisibleRows());
  switch (key) {
    case keys::kUp:
    case keys::kWheelUp:
      MoveTo(current_ - 1);
      return KeyUse::kUsed;
    case keys::kDown:
    case keys::kWheelDown:
      MoveTo(current_ + 1);
      return KeyUse::kUsed;
    case keys::kPgUp:
      // The page moves before the highlight, so the highlight keeps its row: with 10 rows, top_ 11
      // and item 15 become top_ 1 and item 5. MoveTo alone would put item 5 on the top row.
      top_ = std::max(1, top_ - rows);
      MoveTo(current_ - rows);
      return KeyUse::kUsed;
    case keys::kPgDn:
      // The last full page is the limit: 30 items in 10 rows stop at top_ 21, while the highlight
      // can go on to item 30.
      top_ = std::min(std::max(1, ItemCount() - rows + 1), top_ + rows);
      MoveTo(current_ + rows);
      return KeyUse::kUsed;
    case keys::kHome:
    case keys::kCtrlPgUp:
    case keys::kCtrlHome:
      MoveTo(1);
      return KeyUse::kUsed;
    case keys::kEnd:
    case keys::kCtrlPgDn:
    case keys::kCtrlEnd:
      MoveTo(ItemCount());
      return KeyUse::kUsed;
    case keys::kSpace:
      // Space is used up even in a list without marks.
      if (marking_ != ListMarking::kNone && current_ > 0) SetMarked(current_, !IsMarked(current_));
      return KeyUse::kUsed;
    case keys::kEnter:
      return press_on_enter_ ? KeyUse::kPressed : KeyUse::kIgnored;
    default:
      break;
  }
  if (keys::IsCharacterKey(key) && key > ' ' && !items_.empty()) {
    // A letter goes to the next item that starts with it.
    const int wanted = std::toupper(key);
    for (int step = 1; step <= ItemCount(); ++step) {
      // The search starts after the current item and wraps round, so repeating a letter steps
      // through its matches. With 5 items and item 4 current, it tries 5, 1, 2, 3 and last 4
      // itself.
      const int item = (current_ - 1 + step) % ItemCount() + 1;
      const std::string& text = items_[item - 1];
      const std::size_t first = text.find_first_not_of(' ');
      if (first != std::string::npos &&
          std::toupper(static_cast<unsigned char>(text[first])) == wanted) {
        MoveTo(item);
        break;
      }
    }
    // The letter counts as used even when no item starts with it.
    return KeyUse::kUsed;
  }
  return KeyUse::kIgnored;
}

bool ListControl::Contains(const DialogContext& context, int column, int row) const {
  return column >= context.Column(left_) && column <= context.Column(right_) &&
         row >= context.Row(top_row_) && row <= context.Row(bottom_);
}

KeyUse ListControl::HandleClick(const DialogContext& context, int column, int row,
                                bool double_click) {
  const int right = context.Column(right_);
  const int top = context.Row(top_row_), bottom = context.Row(bottom_);
  // The right edge is a scroll bar under the same condition as in Draw, and the bar is built with
  // the same rows so that clicks fit what is shown.
  if (column == right && ItemCount() > VisibleRows()) {
    int line = 0;
    const KeyCode key = ScrollBar(right, top + 1, bottom - 1).Click(column, row, ItemCount(), line);
    // A click that stands for a key is handled as if that key had been pressed; otherwise `line`
    // may name the item to go to.
    if (key != keys::kNone) return HandleKey(key, context);
    if (line > 0) MoveTo(line);
    return KeyUse::kUsed;
  }
  // With top_ 11 and the frame's top on row 5, a click on row 7 is item 11 + 1 = 12.
  const int item = top_ + (row - top - 1);
  if (row > top && row < bottom && item >= 1 && item <= ItemCount()) {
    MoveTo(item);
    // The highlight has moved by now, so whoever handles the press finds the clicked item in
    // current_.
    if (double_click && press_on_enter_) return KeyUse::kPressed;
  }
  return KeyUse::kUsed;
}

}  // namespace zel
