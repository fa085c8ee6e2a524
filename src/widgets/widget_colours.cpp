// The colour sets of the screens.
#include "widgets/widget_colours.h"

namespace zel {

namespace {

// Attributes hold the background in the high four bits and the text colour in the low four, so
// 0x07 is normal, 0x0F bright and 0x70 reverse. Every field is listed because one left out would
// silently take its colour default from the header, and the names must stay in the order of their
// declaration.
constexpr WidgetColours kMonochrome{.frame = 0x0F,
                                    .title = 0x0F,
                                    .body = 0x07,
                                    .highlight = 0x0F,
                                    .button = 0x70,
                                    .button_hot = 0x7F,
                                    .button_focus = 0x0F,
                                    .button_focus_hot = 0x09,
                                    .field = 0x70,
                                    .field_focus = 0x70,
                                    .list = 0x07,
                                    .list_bar = 0x70,
                                    .list_bar_idle = 0x0F,
                                    .scroll_bar = 0x70,
                                    .hint = 0x70,
                                    .hint_highlight = 0x7F};

}  // namespace

// Returned by value, so a caller can change fields without touching the shared constant.
WidgetColours DialogColours(bool monochrome) { return monochrome ? kMonochrome : WidgetColours{}; }

WidgetColours MessageColours(bool monochrome) {
  if (monochrome) return kMonochrome;
  // The dialog set on cyan.
  WidgetColours c;
  // Background 3 is cyan: 0x3F is bright white on it, 0x30 black.
  c.frame = c.title = c.list_bar_idle = c.scroll_bar = 0x3F;
  c.body = c.list = 0x30;
  c.highlight = 0x3E;
  // The default button attribute, 0x30, equals the body set above, so an unfocused button would
  // vanish into the box; grey keeps it visible.
  c.button = 0x70;
  c.button_hot = 0x74;
  return c;
}

WidgetColours MenuColours(bool monochrome) {
  // The dialog set with a plain frame; button_hot is the hot letter on the highlighted item.
  WidgetColours c = DialogColours(monochrome);
  c.frame = monochrome ? 0x07 : 0x70;
  // 0x1E keeps the blue background of list_bar (0x1F), so the letter changes colour without
  // breaking the bar.
  c.button_hot = monochrome ? 0x7F : 0x1E;
  return c;
}

// windows_in_reverse counts only on a monochrome display. Fields not set here keep their dialog
// values.
WidgetColours HelpColours(bool monochrome, bool windows_in_reverse) {
  WidgetColours colours = DialogColours(monochrome);
  if (!monochrome) {
    colours.frame = 0x6F;
    colours.title = 0x6E;
    colours.body = 0x6F;
    colours.highlight = 0x6B;
  } else if (windows_in_reverse) {
    // With highlight equal to body, "~" parts look like the text around them.
    colours.frame = colours.title = colours.body = colours.highlight = 0x70;
  } else {
    colours.frame = 15;
    colours.title = 7;
    colours.body = 15;
    colours.highlight = 15;
  }
  return colours;
}

EditorColours EditorColoursFor(bool monochrome) {
  EditorColours c;
  c.bar = LogColoursFor(monochrome);
  if (!monochrome) return c;
  c.model_fill = 0x07;
  c.model_label = 0x0F;
  c.box_fill = 0x0F;
  c.frame = 0x0F;
  c.line = 0x07;
  c.current_text = 0x70;
  c.current_rest = 0x0F;
  c.expression_fill = 0x0F;
  // One row higher than the colour layout: the two expression rows are 22 and 23 instead of 23 and
  // 24.
  c.expression_row = 22;
  c.summary = 0x70;
  return c;
}

DataMatrixColours DataMatrixColoursFor(bool monochrome) {
  DataMatrixColours c;
  if (!monochrome) return c;
  c.fill = 0x07;
  c.label = 0x0F;
  c.rows = 0x07;
  c.frame = 0x0F;
  c.heading = 0x0F;
  c.current = 0x70;
  c.expression_row = 22;
  return c;
}

HypothesisColours HypothesisColoursFor(bool monochrome) {
  HypothesisColours c;
  // Only bar_text is replaced below, before the early return because both displays need it. Its
  // hot letters keep the spacing of file_column and edit_column: 12 apart in monochrome (11 and
  // 23), 10 in colour (8 and 18).
  c.bar = LogColoursFor(monochrome);
  // The editors have the File and Edit menus only.
  c.bar.bar_text = monochrome ? "    ~F~ile        ~E~dit      " : " ~F~ile      ~E~dit      ";
  if (!monochrome) return c;
  c.title = 0x70;
  c.frame = 0x0F;
  c.text = 0x07;
  c.heading = 0x0F;
  c.marker = 0x70;
  c.model = 0x0F;
  c.expression_row = 22;
  return c;
}

ProgressColours ProgressColoursFor(bool monochrome) {
  // Empty braces give the colour defaults declared in the header.
  if (!monochrome) return {};
  return {.normal = 0x70, .highlight = 0x0F};
}

ChartColours ChartColoursFor(bool monochrome) {
  if (!monochrome) return {};
  return {.normal = 0x07, .bright = 0x0F, .bar = 0x70};
}

MapColours MapColoursFor(bool monochrome) {
  MapColours c;
  c.bar = LogColoursFor(monochrome);
  if (!monochrome) return c;
  c.fill = 0x07;
  c.labels = 0x0F;
  c.term = 0x0F;
  // Bright for what a reader must not miss: ones, contradictions, the solution's remainders.
  c.cell = {0x07, 0x0F, 0x07, 0x0F, 0x07, 0x0F};
  // One attribute for all six kinds: under the chosen term, colour no longer tells them apart.
  c.highlighted = {0x70, 0x70, 0x70, 0x70, 0x70, 0x70};
  // Differs from the 0x70 of highlighted cells, so the cursor can be told from them.
  c.cursor = 0xF0;
  return c;
}

BannerColours BannerColoursFor(bool monochrome) {
  if (!monochrome) return {};
  // The monochrome desktop is the light shade anyway.
  return {.shade = 0x07, .box = 0x07, .bright = 0x0F};
}

}  // namespace zel
