// A pick list: a window with a list of entries of which one (single marking) or any number
// (multiple marking) can be marked with the Space bar, an optional column heading, and the
// buttons Ok and Cancel. Enter on the list takes the marks as they are (or the highlighted
// entry when none is marked); so does a double click on an entry.
#pragma once

#include <string>
#include <vector>

#include "terminal/console.h"
#include "system/dialog_choice.h"
#include "widgets/list_control.h"
#include "widgets/widget_colours.h"

namespace zel {

class PickList {
 public:
  PickList(std::string title, std::vector<std::string> entries, ListMarking marking);

  // A heading over the entries ("Variable   Type").
  void SetHeading(std::string heading) { heading_ = std::move(heading); }
  // Row 25 while the list has the focus, and the hints of the buttons.
  void SetListHint(std::string hint) { list_hint_ = std::move(hint); }
  void SetButtonHints(std::string ok_hint, std::string cancel_hint);
  void SetButtonTexts(std::string ok_text, std::string cancel_text);
  void SetMarked(int entry, bool marked);
  // Rows of entries shown at once (the rest scrolls); the default fits up to 12.
  void SetVisibleRows(int rows) { rows_ = rows; }
  // The top left corner of the window; by default it is centred.
  void SetPosition(int left, int top);
  void SetColours(const WidgetColours& colours) {
    colours_ = colours;
    has_colours_ = true;
  }

  // kAccepted (Ok, Enter, a double click on an entry) or kDismissed (Cancel, Esc).
  DialogChoice Run(Console& console);
  // The marked entries (1-based, in list order) as Run left them.
  const std::vector<int>& Marked() const { return marked_; }

 private:
  std::string title_;
  std::vector<std::string> entries_;
  ListMarking marking_;
  std::vector<bool> initial_marks_;
  std::string heading_;
  std::string list_hint_;
  std::string ok_hint_, cancel_hint_;
  std::string ok_text_ = "   ~O~k   ";
  std::string cancel_text_ = " ~C~ancel ";
  int rows_ = 0;
  int left_ = 0, top_ = 0;
  WidgetColours colours_;
  bool has_colours_ = false;
  std::vector<int> marked_;
};

}  // namespace zel
