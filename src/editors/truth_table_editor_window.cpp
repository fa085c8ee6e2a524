// The truth table editor's screen, keys and listings.
#include "editors/truth_table_editor_window.h"

#include <array>

#include "editors/case_id_browser_window.h"
#include "editors/editor_listing.h"
#include "editors/output_selection_dialog.h"
#include "editors/truth_table_data_file.h"
#include "editors/truth_table_listing.h"
#include "log/data_file_window.h"
#include "ui/help_topics.h"
#include "ui/menu_bar_row.h"
#include "ui/output_dialog_parts.h"
#include "ui/plain_text.h"
#include "widgets/dialog_form.h"
#include "widgets/message_box.h"
#include "widgets/text_field.h"

namespace zel {
namespace {

// Shows a data set's configurations one per row, recodes their outputs in place, and writes
// listings and new data files from the result. The constructor fills the list with pointers into
// the data set, and Command sends keys to the dialogs and searches. Row 25 is shared: dialogs
// write hints on it, and ShowStatus or a saved copy puts the status text back. The marker is only
// a recolouring of the cursor row, so code that redraws rows ends with ShowMarker. For a listing,
// ChooseWhatToOutput has to come first, as title and body read the items it stores.
constexpr int kRuleRow = 8;
constexpr int kFirstRow = 9;
constexpr int kLastRow = 20;
constexpr int kTextColumn = 4;
constexpr int kLastColumn = 78;
// Two columns before the first count at 27, so that the marker's colour also covers the recode
// mark there.
constexpr int kCountsColumn = 25;
constexpr int kStatusColumn = 3;

const std::vector<std::string> kEmptyTableLines = {
    "No Case Entered this Truth Table: it has No Configurations to Show or Edit."};
const std::vector<std::string> kNothingToSaveLines = {" This Truth Table has No Cases: ",
                                                      " there is Nothing to Save. "};

ListGeometry EditorGeometry() {
  ListGeometry g;
  g.left = 3;
  g.top = kFirstRow;
  g.right = kLastColumn;
  g.bottom = kLastRow;
  g.origin_column = kTextColumn;
  g.origin_row = kFirstRow;
  g.scroll_column = kEditorBoxRight;
  g.up_arrow_row = kFirstRow;
  g.down_arrow_row = kLastRow;
  g.mouse_left = 3;
  g.mouse_top = kFirstRow;
  g.mouse_right = kLastColumn;
  g.mouse_bottom = kLastRow;
  return g;
}

}  // namespace

// The base class is built before the members, so its arguments work out the colours afresh instead
// of reading colours_. It also gets the address of saving_ before that member is constructed: the
// pointer may be kept but not used until then. data.truth_table is dereferenced here and must be
// set.
TruthTableEditor::TruthTableEditor(Console& console, DataSet& data, EditorSettings settings)
    : EditorWindow(console, EditorColoursFor(console.IsMonochrome()).bar,
                   MakeMainMenuTitles(EditorColoursFor(console.IsMonochrome()).bar),
                   std::move(settings),
                   {.help_topic = kHelpTruthTableEditor,
                    .which_file = &data,
                    .right_click = keys::kAltI,
                    .saving = &saving_}),
      data_(data),
      colours_(EditorColoursFor(console.IsMonochrome())),
      saving_(console, *data.truth_table,
              [this](const NewDataFileName& name) { return SaveAsDataFile(data_, name); }) {
  SetGeometry(EditorGeometry());
  SetNormalAttribute(colours_.line);
  SetScrollBarAttribute(colours_.frame);
  SetProgressPosition(kTextColumn, kScreenRows);
  // Counted once, before the user can recode anything, for the Old column of the summary.
  // Resetting the maps leaves the output characters as they are.
  opening_ = CountOutputs(data.configurations);
  ResetRecodeMaps(data.configurations);
  // The rows point at elements of the deque. Editing an element in place keeps them valid; erasing
  // one while the editor is open would leave them dangling.
  for (ObservedConfiguration& configuration : data.configurations) {
    GetRows().push_back(&configuration);
  }

  constexpr int kFile = 0;
  constexpr int kEdit = 1;
  constexpr int kMethods = 2;
  MenuBar& menus = Menus();
  menus.AddItem(kFile, " ~N~ew data file  ", keys::kAltN,
                "Create a New ZEL Data File using this Truth Table");
  menus.AddItem(kFile, " ~W~hich File?    ", keys::kAltW,
                "Describe the Original Data File for this Truth Table", true);
  menus.AddItem(kFile, " ~S~ave output    ", keys::kAltS,
                "Save Truth Table Summary to an Output File");
  menus.AddItem(kFile, " ~P~rint output   ", keys::kAltP, "Print Truth Table Summary", true);
  menus.AddItem(kFile, " e~X~it Editor    ", keys::kAltX,
                "Exit Truth Table Editor and Return to Log");
  menus.AddItem(kEdit, " view Case~I~Ds    ", keys::kAltI,
                "View CaseIDs for Current Configuration");
  menus.AddItem(kEdit, " ~G~oto CaseID     ", keys::kAltG,
                "Find the Configuration Associated with a Specific CaseID", true);
  menus.AddItem(kEdit, " ~R~ecode Output   ", keys::kAltR,
                "Recode the Output Values of the Current Configuration");
  menus.AddItem(kMethods, " summarize ~T~able   ", keys::kAltT,
                "Show Frequencies for All Types of Configurations in this Truth Table");
}

bool TruthTableEditor::RunEditor() {
  Run();
  // Recodes are made in the data set itself and stay there whether or not a file was written; the
  // result tells only about files.
  return saving_.FilesWritten() > 0;
}

// ---- Drawing.

void TruthTableEditor::DrawFrame() {
  Screen& screen = GetScreen();
  const FunctionRecord& record = Record();
  PaintEditorScreen(screen, colours_, " TRUTH TABLE SUMMARY ", record, {kRuleRow}, kStatusText);
  screen.Write(28, 6, colours_.box_fill, " 0 Cases             1 Cases             - Cases ");
  // The first letter of each model variable above its column of the configuration text.
  for (std::size_t i = 0; i <= record.n; ++i) {
    const std::string& name = record.variable_names[i];
    if (!name.empty()) {
      screen.WriteChar(kTextColumn + static_cast<int>(i), 7, colours_.box_fill,
                       static_cast<std::uint8_t>(name[0]));
    }
  }
  // Headings end where their right-aligned numbers end: Freq fills columns 28 to 31 over a count
  // in 27 to 31, Pct fills 34 to 36, and the next group starts 20 columns further on.
  screen.Write(28, 7, colours_.box_fill, "Freq  Pct           Freq  Pct           Freq  Pct");
  screen.Fill(1, colours_.expression_row, kScreenColumns, colours_.expression_row + 1,
              colours_.expression_fill);
}

void TruthTableEditor::DrawLine(Line line, int row) {
  Screen& screen = GetScreen();
  screen.Fill(3, row, kLastColumn, row, colours_.line);
  if (line == NoLine()) return;
  const std::string text = ConfigurationLine(**line);
  screen.Write(kTextColumn, row, colours_.line,
               std::string_view(text).substr(kTextColumn - 1, kLastColumn - kTextColumn + 1));
}

void TruthTableEditor::HideMarker() {
  if (CurrentLine() == NoLine()) return;
  GetScreen().Recolor(kTextColumn, CursorRow(), kLastColumn, CursorRow(), colours_.line);
}

void TruthTableEditor::ShowMarker() {
  Screen& screen = GetScreen();
  if (CurrentLine() == NoLine()) {
    for (std::size_t k = 0; k < kEmptyTableLines.size(); ++k) {
      screen.Write(kTextColumn, kFirstRow + static_cast<int>(k), colours_.line,
                   kEmptyTableLines[k]);
    }
    DrawScrollBar();
    DrawExpression(nullptr);
    return;
  }
  const int row = CursorRow();
  // The marker has two parts: with n = 4, columns 4 to 8 for the variables and the output, then 25
  // to 78 for marks and counts. The gap keeps the line colour.
  screen.Recolor(kTextColumn, row, kTextColumn + Record().n, row, colours_.current_text);
  screen.Recolor(kCountsColumn, row, kLastColumn, row, colours_.current_rest);
  DrawScrollBar();
  DrawExpression(*CurrentLine());
}

void TruthTableEditor::DrawExpression(const ObservedConfiguration* configuration) {
  Screen& screen = GetScreen();
  const int first = colours_.expression_row;
  // Both rows are cleared first, since a short expression would leave the end of a longer one
  // standing.
  screen.Fill(kTextColumn, first, kLastColumn, first + 1, colours_.expression_fill);
  if (configuration == nullptr) return;
  const std::array<std::string, 2> rows = ConfigurationExpression(Record(), *configuration);
  screen.Write(kTextColumn, first, colours_.expression_fill, rows[0]);
  screen.Write(kTextColumn, first + 1, colours_.expression_fill, rows[1]);
}

void TruthTableEditor::ShowStatus() { ShowEditorStatus(GetScreen(), colours_, kStatusText); }

// ---- Keys.

void TruthTableEditor::Command(KeyCode key, Line current) {
  Console& console = GetConsole();
  const bool has_line = current != NoLine();
  switch (key) {
    case keys::kAltI:
      if (has_line) ViewCaseIds(current);
      return;
    case keys::kAltR:
      if (has_line) RecodeDialog(current);
      return;
    case keys::kAltT:
      SummaryBox();
      return;
    case keys::kAltG:
      GotoCaseId();
      return;
    case keys::kShiftUp:
      SearchAgain(SearchDirection::kBackward);
      return;
    case keys::kShiftDown:
      SearchAgain(SearchDirection::kForward);
      return;
    case keys::kAltN:
      if (has_line) {
        saving_.NewDataFile();
      } else {
        // A data file without a case would read back as nothing at all.
        EditorErrorBox(console, kNothingToSaveLines);
      }
      ShowStatus();
      return;
    default:
      break;
  }
  // Keys without a case above may name an output: '2' finds the next don't care just as '-' does.
  // Keys for which SearchedOutput gives 0 do nothing here.
  if (const char output = SearchedOutput(key); output != 0 && has_line) {
    FindNextOutput(output, current);
  }
}

// Starts after the cursor line, so the same key pressed again steps on to the next match; without
// one nothing moves. Inside the class this name hides the free function that searches by index.
void TruthTableEditor::FindNextOutput(char output, Line current) {
  for (Line line = NextLine(current); line != NoLine(); line = NextLine(line)) {
    if (OutputOf(**line) == output) {
      GotoLine(line);
      DrawPage(TopLine());
      ShowMarker();
      return;
    }
  }
}

void TruthTableEditor::RecodeDialog(Line line) {
  ObservedConfiguration& configuration = **line;
  Console& console = GetConsole();
  Screen& screen = console.screen();
  const SavedArea row25 = screen.Save(1, kScreenRows, kScreenColumns, kScreenRows);
  screen.Fill(1, kScreenRows, kScreenColumns, kScreenRows, colours_.bar.bar);
  screen.Write(kStatusColumn, kScreenRows, colours_.bar.bar,
               "Enter NEW Values Using 0, 1, or -.  Ok=Recode.  Cancel=Do Not Recode.");
  // Below the cursor line when it is high on the screen, above it otherwise.
  const int top = CursorRow() < 13 ? 14 : 3;
  // A cursor on row 12 puts the box on rows 14 to 22, one on row 13 puts it on rows 3 to 11, so
  // the configuration being recoded stays in view.
  DialogForm form(21, top, 60, top + 8, "Recode");
  form.SetHintColumn(0);  // row 25 keeps the recode text
  std::string map = configuration.recode_map;
  // Makes map[k] valid below whatever length the stored map has. A blank added here is no recode
  // value, so Recode passes over it.
  map.resize(kNoRecode.size(), ' ');
  std::array<TextField*, 3> fields{};
  const std::array<const char*, 3> labels = {
      "0 Configurations:", "1 Configurations:", "- Configurations:"};
  for (std::size_t k = 0; k < fields.size(); ++k) {
    TextField& field = form.Add<TextField>(22, 2 + static_cast<int>(k), labels[k], 1, 1);
    field.SetAllowedCharacters("01-");
    field.SetText(std::string(1, map[k]));
    // One character: the value typed replaces the one there.
    field.SetKeyHook([&field](DialogForm&, KeyCode key) {
      if (key != '0' && key != '1' && key != '-') return false;
      field.SetText(std::string(1, static_cast<char>(key)));
      return true;
    });
    fields[k] = &field;
  }
  AddOkAndCancel(form, 8, 6, {}, 24, 6, {});
  form.SetEscapeResult(kOutputDialogCancel);
  // Ok counts as a change even when the three values are the old ones; any other result leaves map
  // and output alone.
  if (form.Run(console) == kOutputDialogOk) {
    saving_.MarkChanged();
    std::string typed;
    for (std::size_t k = 0; k < fields.size(); ++k) {
      const std::string& text = fields[k]->Text();
      typed += text.empty() ? map[k] : text[0];  // an emptied field keeps its value
    }
    Recode(configuration, typed);
  }
  screen.Restore(row25);
  // A recode can change the output character, the marks and the expression. Redrawing this one row
  // is enough, and ShowMarker then builds the expression from the new text.
  HideMarker();
  DrawLine(line, CursorRow());
  ShowMarker();
}

void TruthTableEditor::SummaryBox() {
  Console& console = GetConsole();
  Screen& screen = console.screen();
  HideMarker();
  screen.Fill(1, kScreenRows, kScreenColumns, kScreenRows, colours_.bar.bar);
  screen.Write(15, kScreenRows, colours_.bar.bar,
               "Old=Original Truth Table   New=Current Truth Table");
  std::vector<std::string> lines = {"", "                                ~Old    New~ "};
  // The current tally is counted anew each time, because recodes change the text it is taken from.
  // A 'C' recoded to '0' moves one configuration between two New counts, while Old stays.
  for (std::string& line : SummaryCountLines(opening_, CountOutputs(data_.configurations))) {
    lines.push_back(std::move(line));
  }
  lines.emplace_back();
  MessageBox box("Truth Table Summary", std::move(lines));
  box.AddButton("   ~O~k   ", keys::kAltO, 1);
  box.Run(console);
  ShowStatus();
  ShowMarker();
}

void TruthTableEditor::ViewCaseIds(Line line) {
  if (!HasCaseIds()) {
    EditorErrorBox(GetConsole(), NoCaseIdsLines("Truth Table"));
    return;
  }
  CaseIdBrowser(GetConsole(), (*line)->text, ChainBlocksOf(**line), kStatusText);
  ShowStatus();
}

void TruthTableEditor::GotoCaseId() {
  if (!HasCaseIds()) {
    EditorErrorBox(GetConsole(), NoCaseIdsLines("Truth Table"));
    return;
  }
  GetScreen().Fill(1, kScreenRows, kScreenColumns, kScreenRows, colours_.bar.bar);
  // An empty CaseID starts no search. search_ keeps the CaseID and the settings for later use by
  // SearchAgain.
  if (goto_dialog_.Run(GetConsole(), search_) == kGotoCaseIdOk && !search_.last_case_id.empty()) {
    Search(SearchStart::kAtCursor);
  }
  ShowStatus();
}

// Repeats the search for the last CaseID without asking, and does nothing before one was entered.
// It starts past the cursor line, which could otherwise be found again. The direction set here
// stays in the settings that the dialog also gets.
void TruthTableEditor::SearchAgain(SearchDirection direction) {
  if (!HasCaseIds() || search_.last_case_id.empty()) return;
  search_.settings.direction = direction;
  Search(SearchStart::kPastCursor);
  ShowStatus();
}

void TruthTableEditor::Search(SearchStart start) {
  Console& console = GetConsole();
  const auto found = WithSearchingMessage(console, [this, start] {
    return CaseIdSearch(
        search_, start, CurrentLine(), NoLine(), [this](Line line) { return PreviousLine(line); },
        [this](Line line) { return NextLine(line); },
        [](Line line, const CaseIdMatcher& matcher) {
          // One matching block is enough. Header blocks are left out, so that their text is not
          // taken for a CaseID.
          for (const CaseIdChainBlock& block : ChainBlocksOf(**line)) {
            if (!block.header && matcher.Matches(block.text)) return true;
          }
          return false;
        });
  });
  if (!found) {
    EditorErrorBox(console, CaseIdNotFoundLines(search_.last_case_id));
    return;
  }
  // The list is moved and repainted before the browser opens, so the marker is already on the
  // found configuration. Without a match the cursor stays where it was.
  GotoLine(*found);
  DrawPage(TopLine());
  ShowMarker();
  CaseIdBrowser(console, (**found)->text, ChainBlocksOf(***found), kStatusText);
}

// ---- Listings.

DialogChoice TruthTableEditor::ChooseWhatToOutput() {
  // The set is kept for WriteOutputTitle and WriteListingBody. Source and CaseIDs marked give 1 +
  // 4 = 5: the title asks for the source, and the body skips the table and goes on to the CaseIDs.
  output_items_ = OutputSelection(GetConsole(), ListingEditor::kTruthTableEditor, HasCaseIds());
  return OutputSelectionAnswer(output_items_);
}

ResultCode TruthTableEditor::WriteOutputHeader(OutputDestination& out) {
  return WriteListingLines(ScreenHeaderLines(Record()), WriterTo(out));
}

ResultCode TruthTableEditor::WriteOutputTitle(OutputDestination& out) {
  return WriteSourceSection("TRUTH TABLE SOURCE", Record().header_line,
                            (output_items_ & kOutputItemSource) != 0, WriterTo(out));
}

ResultCode TruthTableEditor::WriteListingBody(OutputDestination& out) {
  ResultCode result = kOk;
  if ((output_items_ & kOutputItemTable) != 0) {
    std::vector<std::string> box_rows;
    // The headings are read back from the screen, so the editor's frame must still be showing when
    // the listing is written.
    for (int row = kEditorBoxTop; row <= 8; ++row)
      box_rows.push_back(ToPlainText(GetScreen().ReadRow(row)));
    result = WriteListingLines(TruthTableFrequencyLines(Record(), data_.configurations, opening_,
                                                        std::string(kStatusText), box_rows),
                               WriterTo(out));
  }
  // An error in the table is returned as it is, and no CaseIDs follow an incomplete table.
  if (result == kOk && (output_items_ & kOutputItemCaseIds) != 0 && HasCaseIds()) {
    result = WriteListingLines(TruthTableCaseIdLines(data_.configurations), WriterTo(out));
  }
  return result;
}

bool OpenTruthTableEditor(Console& console, DataSet& data, EditorSettings settings) {
  // The editor works on the caller's data set by reference and lives only for this call.
  TruthTableEditor editor(console, data, std::move(settings));
  return editor.RunEditor();
}

}  // namespace zel
