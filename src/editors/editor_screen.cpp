// The editors' common screen.
#include "editors/editor_screen.h"

#include "editors/editor_model_rows.h"
#include "system/cp437.h"
#include "ui/menu_bar_row.h"
#include "widgets/message_box.h"

namespace zel {
// Paints an editor's fixed screen in layers, each text or frame written over a fill made just
// before it. The box and the status row have functions of their own, which the full paint also
// calls, so an editor can redraw one of them without repainting the rest. Rules are drawn after
// the box because the box's fill would wipe them out. The remaining functions word and show the
// error messages.
void PaintEditorScreen(Screen& screen, const EditorColours& colours, std::string_view title,
                       const FunctionRecord& record, const std::vector<int>& rule_rows,
                       std::string_view status_text) {
  PaintMenuBarRow(screen, colours.bar);
  screen.Fill(1, 2, kScreenColumns, 4, colours.model_fill);
  screen.WriteCentered(2, colours.model_label, title);
  screen.Write(4, 3, colours.model_label, "Model:");
  const std::array<std::string, 2> model = EditorModelRows(record);
  screen.Write(kModelRowFirstColumn, 3, colours.model_fill, model[0]);
  screen.Write(kModelRowFirstColumn, 4, colours.model_fill, model[1]);

  DrawEditorBox(screen, colours, kEditorBoxTop, kEditorBoxBottom);
  for (const int row : rule_rows) DrawEditorRule(screen, colours, row);

  // Rows 22 to 24 are only cleared here; no expression text is written on them.
  screen.Fill(1, kEditorBoxBottom + 1, kScreenColumns, kScreenRows - 1, colours.expression_fill);
  ShowEditorStatus(screen, colours, status_text);
}

// The fill runs from column 1 across the screen width, so the columns beside the frame take the
// box colour too.
void DrawEditorBox(Screen& screen, const EditorColours& colours, int top, int bottom) {
  screen.Fill(1, top, kScreenColumns, bottom, colours.box_fill);
  screen.WriteChar(kEditorBoxLeft, top, colours.frame, cp437::kSingleTopLeft);
  // 79 - 2 - 1 = 76 characters, columns 3 to 78, which leaves the corners in columns 2 and 79
  // alone.
  screen.WriteChar(kEditorBoxLeft + 1, top, colours.frame, cp437::kSingleHorizontal,
                   kEditorBoxRight - kEditorBoxLeft - 1);
  screen.WriteChar(kEditorBoxRight, top, colours.frame, cp437::kSingleTopRight);
  for (int row = top + 1; row < bottom; ++row) {
    screen.WriteChar(kEditorBoxLeft, row, colours.frame, cp437::kSingleVertical);
    screen.WriteChar(kEditorBoxRight, row, colours.frame, cp437::kSingleVertical);
  }
  screen.WriteChar(kEditorBoxLeft, bottom, colours.frame, cp437::kSingleBottomLeft);
  screen.WriteChar(kEditorBoxLeft + 1, bottom, colours.frame, cp437::kSingleHorizontal,
                   kEditorBoxRight - kEditorBoxLeft - 1);
  screen.WriteChar(kEditorBoxRight, bottom, colours.frame, cp437::kSingleBottomRight);
}

// The tees replace the side bars on this row, so the box has to be drawn first.
void DrawEditorRule(Screen& screen, const EditorColours& colours, int row) {
  screen.WriteChar(kEditorBoxLeft, row, colours.frame, cp437::kSingleTeeRight);
  screen.WriteChar(kEditorBoxLeft + 1, row, colours.frame, cp437::kSingleHorizontal,
                   kEditorBoxRight - kEditorBoxLeft - 1);
  screen.WriteChar(kEditorBoxRight, row, colours.frame, cp437::kSingleTeeLeft);
}

// Clearing the whole row first keeps the tail of a longer earlier text from showing behind a
// shorter one.
void ShowEditorStatus(Screen& screen, const EditorColours& colours, std::string_view status_text) {
  screen.Fill(1, kScreenRows, kScreenColumns, kScreenRows, colours.bar.bar);
  screen.Write(3, kScreenRows, colours.bar.bar, status_text);
}

void EditorErrorBox(Console& console, std::vector<std::string> lines) {
  ShowMessage(console, "Error", std::move(lines));
}

std::vector<std::string> NoCaseIdsLines(std::string_view subject) {
  return {" The Data File for this " + std::string(subject) + " does ", " NOT contain CaseIds. "};
}

std::vector<std::string> CaseIdNotFoundLines(std::string_view case_id) {
  return {" Cannot Find CaseID: " + std::string(case_id) + " "};
}

}  // namespace zel
