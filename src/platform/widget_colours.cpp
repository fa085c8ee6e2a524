// The attribute sets of the widgets.
#include "platform/widget_colours.h"

namespace zel {

namespace {

// Builds the attribute sets for dialogs, messages and menus. Each public function starts from
// Monochrome() or from the defaults of WidgetColours and returns the set by value, so callers each
// own theirs.
WidgetColours Monochrome() {
  WidgetColours c;
  c.frame = 0x0F;
  c.title = 0x0F;
  c.body = 0x07;
  c.highlight = 0x0F;
  c.button = 0x70;
  c.button_hot = 0x7F;
  c.button_focus = 0x0F;
  c.button_focus_hot = 0x09;
  c.field = 0x70;
  c.field_focus = 0x70;
  c.list = 0x07;
  c.list_bar = 0x70;
  c.list_bar_idle = 0x0F;
  c.scroll_bar = 0x70;
  c.hint = 0x70;
  c.hint_highlight = 0x7F;
  return c;
}

}  // namespace

WidgetColours DialogColours(bool monochrome) {
  if (monochrome) return Monochrome();
  return WidgetColours{};
}

WidgetColours MessageColours(bool monochrome) {
  if (monochrome) return Monochrome();
  // field, field_focus, hint and hint_highlight are not set below and keep the WidgetColours
  // defaults.
  WidgetColours c;
  c.frame = 0x3F;
  c.title = 0x3F;
  c.body = 0x30;
  c.highlight = 0x3E;
  c.button = 0x70;
  c.button_hot = 0x74;
  c.button_focus = 0x1F;
  c.button_focus_hot = 0x1E;
  c.list = 0x30;
  c.list_bar = 0x1F;
  c.list_bar_idle = 0x3F;
  c.scroll_bar = 0x3F;
  return c;
}

WidgetColours MenuColours(bool monochrome) {
  WidgetColours c = monochrome ? Monochrome() : WidgetColours{};
  if (monochrome) {
    // Only frame differs from Monochrome() here, 0x07 for 0x0F; the other five repeat its values.
    c.frame = 0x07;
    c.body = 0x07;
    c.highlight = 0x0F;
    c.list = 0x07;
    c.list_bar = 0x70;
    c.button_hot = 0x7F;  // hot letter on the highlighted item
    // Returns before the colour values below overwrite these.
    return c;
  }
  c.frame = 0x70;
  c.body = 0x70;
  c.highlight = 0x74;
  c.list = 0x70;
  c.list_bar = 0x1F;
  c.button_hot = 0x1E;
  return c;
}

}  // namespace zel
