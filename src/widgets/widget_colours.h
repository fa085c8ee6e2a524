// The attribute sets of the widgets: dialogs, message boxes and menus, for colour and
// monochrome displays. Screens may change any field before they hand a set to a widget.
#pragma once

#include "terminal/screen.h"

namespace zel {

struct WidgetColours {
  Attribute frame = 0x7F;       // window frame
  Attribute title = 0x7F;       // title in the frame
  Attribute body = 0x70;        // text inside the window
  Attribute highlight = 0x74;   // "~" parts of texts and the hot letters of labels
  Attribute button = 0x30;      // a button without the focus
  Attribute button_hot = 0x34;  // its hot letter
  Attribute button_focus = 0x1F;
  Attribute button_focus_hot = 0x1E;
  Attribute field = 0x1F;  // a text field or memo field
  Attribute field_focus = 0x1E;
  Attribute list = 0x70;           // list items
  Attribute list_bar = 0x1F;       // the highlighted item of the list with the focus
  Attribute list_bar_idle = 0x7F;  // the highlighted item of a list without the focus
  Attribute scroll_bar = 0x71;
  Attribute hint = 0x71;  // row 25
  Attribute hint_highlight = 0x74;
};

// Dialog forms, pick lists, the file dialog and the browse window.
WidgetColours DialogColours(bool monochrome);
// Message boxes.
WidgetColours MessageColours(bool monochrome);
// Pull-down menus (button fields unused): bar, items, highlighted item.
WidgetColours MenuColours(bool monochrome);

}  // namespace zel
