// A button of a dialog form.
#include "widgets/dialog_button.h"

#include "widgets/widget_drawing.h"

namespace zel {

// Draws a button and reports kPressed for its keys and clicks; the form then ends with the result
// stored here.
DialogButton::DialogButton(int column, int row, std::string text, KeyCode hot_key, int result)
    : column_(column), row_(row), text_(std::move(text)) {
  SetHotKey(hot_key);
  SetResult(result);
}

void DialogButton::Draw(Screen& screen, const DialogContext& context, bool focused) const {
  const WidgetColours& colours = *context.colours;
  screen.WriteHighlighted(context.Column(column_), context.Row(row_),
                          focused ? colours.button_focus : colours.button,
                          focused ? colours.button_focus_hot : colours.button_hot, text_);
}

KeyUse DialogButton::HandleKey(KeyCode key, const DialogContext&) {
  return key == keys::kEnter || key == keys::kSpace ? KeyUse::kPressed : KeyUse::kIgnored;
}

KeyUse DialogButton::HandleHotKey(KeyCode key) {
  // The base class answers kUsed, which only moves the focus; kPressed also ends the form. The
  // kNone test keeps a button without a hot key from matching an empty key.
  return key != keys::kNone && key == HotKey() ? KeyUse::kPressed : KeyUse::kIgnored;
}

bool DialogButton::Contains(const DialogContext& context, int column, int row) const {
  // The right edge is exclusive: with 6 visible characters at column 4, columns 4 to 9 count.
  return row == context.Row(row_) && column >= context.Column(column_) &&
         column < context.Column(column_ + VisibleLength(text_));
}

// The form has already tested the position with Contains.
KeyUse DialogButton::HandleClick(const DialogContext&, int, int, bool) { return KeyUse::kPressed; }

}  // namespace zel
