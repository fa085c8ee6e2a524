// A one-line text field of a dialog form.
#include "widgets/text_field.h"

#include "widgets/widget_drawing.h"

namespace zel {

// Puts a line editor into a dialog form: the editor holds the text, cursor and scroll offset,
// while this class adds the label, the filter on typed characters and the conversion between form
// and screen columns.
TextField::TextField(int column, int row, std::string label, int visible_width, int max_length)
    : column_(column), row_(row), label_(std::move(label)), editor_(max_length, visible_width) {}

void TextField::Draw(Screen& screen, const DialogContext& context, bool focused) const {
  const WidgetColours& colours = *context.colours;
  if (!label_.empty()) {
    screen.WriteHighlighted(context.Column(column_ - 1 - VisibleLength(label_)), context.Row(row_),
                            colours.body, colours.highlight, label_);
  }
  screen.Write(context.Column(column_), context.Row(row_),
               focused ? colours.field_focus : colours.field, editor_.VisibleText());
}

bool TextField::CursorAt(const DialogContext& context, int& column, int& row) const {
  column = context.Column(column_ + editor_.Cursor() - editor_.Scroll());
  row = context.Row(row_);
  return true;
}

KeyUse TextField::HandleKey(KeyCode key, const DialogContext& context) {
  // Only character codes are filtered, so editing keys still reach the editor. With "0123456789"
  // allowed, the letter a (97) is swallowed as used and changes nothing.
  if (!allowed_.empty() && key >= 32 && key <= 255 && key != 127 &&
      allowed_.find(static_cast<char>(key)) == std::string::npos) {
    return KeyUse::kUsed;  // not a character of this field
  }
  return editor_.HandleKey(key, context.insert_mode) ? KeyUse::kUsed : KeyUse::kIgnored;
}

bool TextField::Contains(const DialogContext& context, int column, int row) const {
  const int first = context.Column(column_ - 1 - VisibleLength(label_));
  return row == context.Row(row_) && column >= first &&
         column < context.Column(column_ + editor_.VisibleWidth());
}

KeyUse TextField::HandleClick(const DialogContext& context, int column, int, bool) {
  const int offset = column - context.Column(column_);
  editor_.KeepText();
  // With a scroll offset of 5, a click on the third cell (offset 2) puts the cursor at 7. A click
  // on the label has a negative offset and leaves the cursor where it was.
  if (offset >= 0) editor_.SetCursor(editor_.Scroll() + offset);
  return KeyUse::kUsed;
}

}  // namespace zel
