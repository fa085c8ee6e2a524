// A text written in a dialog form.
#include "widgets/static_text.h"

namespace zel {

// Draws a fixed text at form coordinates, which the context turns into screen positions at each
// Draw, so the text follows the form's place and colours.
StaticText::StaticText(int column, int row, std::string text)
    : column_(column), row_(row), text_(std::move(text)) {}

void StaticText::Draw(Screen& screen, const DialogContext& context, bool) const {
  const WidgetColours& colours = *context.colours;
  screen.WriteHighlighted(context.Column(column_), context.Row(row_),
                          attribute_ != 0 ? attribute_ : colours.body, colours.highlight, text_);
}

}  // namespace zel
