// The screen the full-screen editors and the function viewer share (their colour set is in
// widgets/widget_colours.h): the menu bar row, the title, the model rows, the box around the list,
// and the editors' error box.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "model/function_record.h"
#include "terminal/console.h"
#include "widgets/widget_colours.h"

namespace zel {

inline constexpr int kEditorBoxTop = 5;
inline constexpr int kEditorBoxBottom = 21;
inline constexpr int kEditorBoxLeft = 2;
inline constexpr int kEditorBoxRight = 79;

// Rows 1 to 25: the menu bar row, `title` centred on row 2, "Model:" at column 4 of row 3
// with the model rows from column 11, the box over columns 2-79 of rows 5-21 with a rule on
// each of `rule_rows`, rows 22-24, and row 25 cleared with `status_text` at column 3.
void PaintEditorScreen(Screen& screen, const EditorColours& colours, std::string_view title,
                       const FunctionRecord& record, const std::vector<int>& rule_rows,
                       std::string_view status_text);

// The box over columns 2-79 of rows top..bottom, its interior filled.
void DrawEditorBox(Screen& screen, const EditorColours& colours, int top, int bottom);

// A horizontal rule across the box on `row`, joined to its sides.
void DrawEditorRule(Screen& screen, const EditorColours& colours, int row);

// Row 25 cleared, `status_text` at column 3.
void ShowEditorStatus(Screen& screen, const EditorColours& colours, std::string_view status_text);

// The editors' error box: "Error", the lines, the button "   ~O~k   ".
void EditorErrorBox(Console& console, std::vector<std::string> lines);
// Message 1: " The Data File for this " + subject + " does ", " NOT contain CaseIds. "
// (subject "Function" or "Truth Table").
std::vector<std::string> NoCaseIdsLines(std::string_view subject);
// Message 2: " Cannot Find CaseID: " + the CaseID + " ".
std::vector<std::string> CaseIdNotFoundLines(std::string_view case_id);

}  // namespace zel
