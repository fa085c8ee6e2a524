// Drawing shared by the widgets: window frames with title, close mark and shadow, and the
// measuring of texts with "~" highlighting.
#pragma once

#include <string>
#include <string_view>

#include "terminal/screen.h"
#include "widgets/widget_colours.h"

namespace zel {

// Length of a text as shown: the tildes do not count.
int VisibleLength(std::string_view text);
// The text without its tildes.
std::string WithoutTildes(std::string_view text);
// The first highlighted letter (between the first pair of tildes), upper-cased; 0 if none.
char HotLetter(std::string_view text);

// A window: a double frame on the rectangle, the title centred in its top edge, the interior
// cleared in the body attribute, a shadow right of and below it. With `close_mark` the top
// edge shows "[■]" from the second column; CloseMarkHit tells whether a click hit it.
void DrawWindow(Screen& screen, int left, int top, int right, int bottom,
                const WidgetColours& colours, std::string_view title, bool close_mark = false);
bool CloseMarkHit(int left, int top, int column, int row);
// The cells a window and its shadow cover, to put back when it closes.
SavedArea SaveWindowArea(const Screen& screen, int left, int top, int right, int bottom);

}  // namespace zel
