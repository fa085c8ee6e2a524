// A pick list with single or multiple marking.
#include "widgets/pick_list.h"

#include <algorithm>

#include "widgets/dialog_button.h"
#include "widgets/dialog_form.h"
#include "widgets/static_text.h"
#include "widgets/widget_drawing.h"

namespace zel {

// Builds a dialog form afresh on each call of Run, with a marking list, an optional heading and
// two buttons, and turns the way the form ended into accepted or dismissed. The setters only store
// texts, places and marks, so they take effect at the next Run. The marks live in initial_marks_,
// one flag per entry: Run copies them into the list and, on acceptance alone, copies the list's
// marks back. Callers number entries from 1, while the vectors count from 0.
PickList::PickList(std::string title, std::vector<std::string> entries, ListMarking marking)
    : title_(std::move(title)),
      entries_(std::move(entries)),
      marking_(marking),
      initial_marks_(entries_.size(), false) {}

void PickList::SetButtonHints(std::string ok_hint, std::string cancel_hint) {
  ok_hint_ = std::move(ok_hint);
  cancel_hint_ = std::move(cancel_hint);
}

void PickList::SetButtonTexts(std::string ok_text, std::string cancel_text) {
  ok_text_ = std::move(ok_text);
  cancel_text_ = std::move(cancel_text);
}

void PickList::SetMarked(int entry, bool marked) {
  // Entry numbers outside 1..size are dropped, which keeps the index entry - 1 within the vector.
  if (entry < 1 || entry > static_cast<int>(entries_.size())) return;
  // With single marking a new mark first clears the old one; taking a mark away leaves the others
  // alone.
  if (marked && marking_ == ListMarking::kSingle)
    std::fill(initial_marks_.begin(), initial_marks_.end(), false);
  initial_marks_[entry - 1] = marked;
}

void PickList::SetPosition(int left, int top) {
  left_ = left;
  top_ = top;
}

DialogChoice PickList::Run(Console& console) {
  enum { kCancelButton, kOkButton };
  const int count = static_cast<int>(entries_.size());
  // With no row count set, 2 entries give 3 rows, 7 give 7 and 20 give 12.
  const int rows = rows_ > 0 ? rows_ : std::clamp(count, 3, 12);
  int text_width = VisibleLength(heading_);
  for (const std::string& entry : entries_)
    text_width = std::max(text_width, static_cast<int>(entry.size()) + 1);
  const int buttons = VisibleLength(ok_text_) + VisibleLength(cancel_text_) + 3;
  // Interior: a blank column, the list frame, the entries, the scroll bar, a blank column.
  int inner = std::max({text_width + 4, buttons + 2, VisibleLength(title_) + 4});
  // With this cap, width is at most kScreenColumns - 2, so a centred window keeps a free column on
  // both sides.
  inner = std::min(inner, kScreenColumns - 4);
  const int width = inner + 2;
  const int height = rows + 7;  // frame, heading, list frame and rows, blank, buttons, frame
  const int left = left_ > 0 ? left_ : (kScreenColumns - width) / 2 + 1;
  const int top = top_ > 0 ? top_ : std::max(2, (kScreenRows - height) / 2 + 1);

  DialogForm form(left, top, left + width - 1, top + height - 1, title_);
  if (has_colours_) form.SetColours(colours_);
  if (!heading_.empty()) form.Add<StaticText>(4, 1, heading_);  // over the entries
  ListControl& list = form.Add<ListControl>(2, 2, inner - 1, rows + 3, "");
  list.SetItems(entries_);
  list.SetMarking(marking_);
  for (int i = 1; i <= count; ++i)
    if (initial_marks_[i - 1]) list.SetMarked(i, true);
  list.SetHint(list_hint_);
  const int button_row = rows + 5;
  const int ok_column = (inner - buttons) / 2 + 2;
  DialogButton& ok =
      form.Add<DialogButton>(ok_column, button_row, ok_text_, keys::kAltO, kOkButton);
  ok.SetHint(ok_hint_);
  DialogButton& cancel = form.Add<DialogButton>(ok_column + VisibleLength(ok_text_) + 3, button_row,
                                                cancel_text_, keys::kAltC, kCancelButton);
  cancel.SetHint(cancel_hint_);
  form.SetEscapeResult(kCancelButton);
  form.SetFocus(list);
  const int list_right = inner - 1, list_bottom = rows + 3;
  list.SetKeyHook([&list, list_right, list_bottom](DialogForm& f, KeyCode key) {
    if (key == keys::kDoubleClick) {
      // A double click on an entry takes it, like Enter; elsewhere on the list it is a click.
      const DialogContext context = f.Context();
      const int column = f.RunningConsole()->keyboard().MouseColumn();
      const int row = f.RunningConsole()->keyboard().MouseRow();
      // The strict comparisons leave out the list's own frame: with 3 rows the list spans rows 2
      // to 6 and only 3 to 5 count.
      const bool on_entry = column > context.Column(2) && column < context.Column(list_right) &&
                            row > context.Row(2) && row < context.Row(list_bottom);
      if (!on_entry) return false;
      if (list.Marked().empty() && list.Current() > 0) list.SetMarked(list.Current(), true);
      f.End(kOkButton);
      return true;
    }
    if (key != keys::kEnter) return false;
    // With nothing marked, the highlighted entry is marked first; a current entry of 0 skips this,
    // so an accepted result can be empty.
    if (list.Marked().empty() && list.Current() > 0) list.SetMarked(list.Current(), true);
    f.End(kOkButton);
    return true;
  });

  const bool accepted = form.Run(console) == kOkButton;
  marked_.clear();
  if (accepted) {
    marked_ = list.Marked();
    // Kept for the next Run, which opens with these marks; after a dismissal the earlier ones
    // stand and marked_ is empty.
    for (int i = 1; i <= count; ++i) initial_marks_[i - 1] = list.IsMarked(i);
  }
  return accepted ? DialogChoice::kAccepted : DialogChoice::kDismissed;
}

}  // namespace zel
