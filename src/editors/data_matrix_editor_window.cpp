// The data matrix editor's screen, keys and listings.
#include "editors/data_matrix_editor_window.h"

#include <filesystem>

#include "editors/add_logical_dialog.h"
#include "editors/case_id_browser_window.h"
#include "editors/data_matrix_file.h"
#include "editors/data_matrix_rows.h"
#include "editors/data_matrix_texts.h"
#include "editors/editor_listing.h"
#include "editors/editor_model_rows.h"
#include "editors/output_selection_dialog.h"
#include "system/cp437.h"
#include "terminal/key_codes.h"
#include "ui/help_topics.h"
#include "ui/menu_bar_row.h"
#include "widgets/line_editor.h"
#include "widgets/message_box.h"
#include "widgets/text_view_window.h"

namespace zel {
namespace {

constexpr int kFileRow = 3;
constexpr int kModelRow = 4;
constexpr int kBoxTop = 6;
constexpr int kHeadingRow = 7;
constexpr int kRuleRow = 8;
constexpr int kFirstRow = 9;
constexpr int kLastRow = 20;
constexpr int kBoxBottom = 21;
constexpr int kRowCaseIdColumn = 4;
constexpr int kLastColumn = 78;
constexpr int kSummaryEnd = 77;
constexpr std::string_view kCaseIdHint = "To Edit CaseID:  Press Space Bar or Click Right Button";
constexpr std::string_view kCommaRefusedText =
    "No Comma in a CaseID: a Comma Would End the CaseID in the Saved Data File";

const std::vector<std::string> kNoLogicalLeftLines = {" The Truth Table is fully specified. ",
                                                      " No More Logical Terms can be added. "};
const std::vector<std::string> kNoContradictionLines = {" No More Contradictions Exist. "};
const std::vector<std::string> kShortMatrixLines = {
    " Memory ran short before every case had its row: ",
    " this Data Matrix is shorter than the Data File ",
    " and cannot be saved as a New Data File. "};

// Cuts at the last dot only when that dot belongs to the file name itself: "a.b/c.DAT" gives
// "a.b/c", while "a.b/c" comes back unchanged because its last dot lies before the last slash.
std::string WithoutExtension(const std::string& name) {
  const auto dot = name.find_last_of('.');
  const auto slash = name.find_last_of('/');
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return name;
  return name.substr(0, dot);
}

// The record as the editor describes it: a native file whose columns are the model's.
void AdjustRecord(FunctionRecord& record) {
  if (!record.file_name.empty()) record.file_name = WithoutExtension(record.file_name) + ".ZDM";
  // An empty directory means the current one. The error_code overload reports failure without
  // throwing, and the path always ends in a slash so that a file name can be appended directly.
  if (record.directory.empty()) {
    std::error_code error;
    std::string current = std::filesystem::current_path(error).string();
    if (current.empty() || current.back() != '/') current += '/';
    record.directory = current;
  }
  record.file_type = kFileNative;
  record.minimization_number = 0;
  record.missing_mask = 0;
  // The bound is inclusive because the dependent variable follows the n independent ones. Column
  // numbers are 1-based: n = 3 gives 1, 2, 3, 4.
  for (std::size_t i = 0; i <= record.n; ++i) record.columns[i] = static_cast<std::uint16_t>(i + 1);
  record.missing_columns = {};
  // One output per configuration, so n = 3 needs 8 entries. Outputs that are already there are
  // kept.
  if (record.output_codes.empty()) record.output_codes.assign(std::size_t{1} << record.n, 0);
}

}  // namespace

// The base is built before the members, so it receives only the address of saving_ and must not
// call through it in its constructor. For the same reason the base arguments ask
// EditorColoursFor() again and do not read editor_colours_.
DataMatrixEditor::DataMatrixEditor(Console& console, DataSet& data, EditorSettings settings)
    : EditorWindow(console, EditorColoursFor(console.IsMonochrome()).bar,
                   MakeMainMenuTitles(EditorColoursFor(console.IsMonochrome()).bar),
                   std::move(settings),
                   {.help_topic = kHelpDataMatrixEditor,
                    .listing_needs_lines = true,
                    .saving = &saving_,
                    .redraw_after_staying = true}),
      data_(data),
      n_(data.truth_table->n),
      with_case_ids_(data.truth_table->case_ids != 0),
      editor_colours_(EditorColoursFor(console.IsMonochrome())),
      colours_(DataMatrixColoursFor(console.IsMonochrome())),
      saving_(console, *data.truth_table, [this](const NewDataFileName& name) {
        // Runs at the moment of saving, so it writes the rows and the record as they are then, not
        // as they were when the editor opened. It holds `this`, so the editor must stay where it
        // was built.
        return SaveDataMatrix(GetRows(), Record(), name);
      }) {
  // Changes the caller's record in place through data_, so the new name, type and columns are
  // still there after the editor closes.
  AdjustRecord(Record());
  saving_.SetSaveCheck([this] { return MaySave(); });
  ListGeometry g;
  g.left = 3;
  g.top = kFirstRow;
  g.right = kLastColumn;
  g.bottom = kLastRow;
  g.origin_column = Origin();
  g.origin_row = kFirstRow;
  g.scroll_column = kEditorBoxRight;
  g.up_arrow_row = kFirstRow;
  g.down_arrow_row = kLastRow;
  g.mouse_left = kRowCaseIdColumn;
  g.mouse_top = kFirstRow;
  // A row shows n_ + 1 values, the last being the output. With CaseIDs and n_ = 5 they stand in
  // columns 18 to 23, so the right edge is Origin() + n_.
  g.mouse_right = Origin() + n_;
  g.mouse_bottom = kLastRow;
  SetGeometry(g);
  // The column cursor counts from 1: columns 1 to n_ are the independent values and n_ + 1 is the
  // output.
  SetWrapWidth(n_ + 1);
  SetNormalAttribute(colours_.rows);
  SetScrollBarAttribute(colours_.frame);
  SetShowCursor(true);
  SetProgressPosition(3, kScreenRows);

  BuiltRows built = BuildRows(data, n_, with_case_ids_);
  // Kept for the whole session: a matrix that lost cases can still be edited and summarised, but
  // MaySave() refuses it.
  complete_ = built.complete;
  GetRows() = std::move(built.rows);

  constexpr int kFile = 0;
  constexpr int kEdit = 1;
  constexpr int kMethods = 2;
  // The key given with an item is the code that Command() switches on. Alt-S, Alt-P and Alt-X have
  // no case there; the other items do.
  MenuBar& menus = Menus();
  menus.AddItem(kFile, " ~N~ew data file  ", keys::kAltN,
                "Create a New ZEL Data File using these Data", true);
  menus.AddItem(kFile, " ~S~ave output    ", keys::kAltS,
                "Save Data and Summary to an Output File");
  menus.AddItem(kFile, " ~P~rint output   ", keys::kAltP, "Print Data and Summary", true);
  menus.AddItem(kFile, " e~X~it Editor    ", keys::kAltX, "Exit Data Editor and Return to Log");
  menus.AddItem(kEdit, " ~I~nsert line  Alt-I ", keys::kAltI, "Insert Blank Line at the Cursor");
  menus.AddItem(kEdit, " ~D~elete line  Alt-D ", keys::kAltD, "Delete Current Line", true);
  menus.AddItem(kEdit, " add ~L~ogical data   ", keys::kAltL,
                "Add Configurations that Exit Logically, but are NOT Found in the Data");
  menus.AddItem(kEdit, " find ~C~ontradiction ", keys::kAltC,
                "Find Next Contradictory Configuration (Output of 0 AND 1)");
  menus.AddItem(kMethods, " ~B~rowse Truth Table ", keys::kAltB,
                "Browse Raw Data Summarized in the form of a Truth Table", true);
  menus.AddItem(kMethods, " summarize ~R~ow     ", keys::kAltR,
                "Show Frequencies for Current Configuration");
  menus.AddItem(kMethods, " summarize ~T~able   ", keys::kAltT,
                "Show Frequencies for All Types of Configurations in the Data");
}

bool DataMatrixEditor::RunEditor() {
  if (!complete_) EditorErrorBox(GetConsole(), kShortMatrixLines);
  Run();
  return saving_.FilesWritten() > 0;
}

// Leaves out the name at index n_, which belongs to the dependent variable.
std::vector<std::string> DataMatrixEditor::IndependentNames() const {
  const FunctionRecord& record = *data_.truth_table;
  return std::vector<std::string>(record.variable_names.begin(),
                                  record.variable_names.begin() + n_);
}

// ---- Drawing.

void DataMatrixEditor::DrawFrame() {
  Screen& screen = GetScreen();
  const FunctionRecord& record = Record();
  PaintMenuBarRow(screen, editor_colours_.bar);
  screen.Fill(1, 2, kScreenColumns, kBoxTop - 1, colours_.fill);
  screen.WriteCentered(2, colours_.label, " DATA MATRIX EDITOR ");
  screen.WriteHighlighted(4, kFileRow, colours_.label, colours_.label, "~File:~  ");
  screen.Write(11, kFileRow, colours_.fill, record.file_name);
  screen.Write(4, kModelRow, colours_.label, "Model:");
  const std::array<std::string, 2> model = EditorModelRows(record);
  screen.Write(kModelRowFirstColumn, kModelRow, colours_.fill, model[0]);
  screen.Write(kModelRowFirstColumn, kModelRow + 1, colours_.fill, model[1]);
  // A copy, so that the box takes the matrix colours while editor_colours_ keeps its own for later
  // use.
  EditorColours box = editor_colours_;
  box.box_fill = colours_.rows;
  box.frame = colours_.frame;
  DrawEditorBox(screen, box, kBoxTop, kBoxBottom);
  DrawEditorRule(screen, box, kRuleRow);
  if (with_case_ids_) screen.Write(kRowCaseIdColumn, kHeadingRow, colours_.heading, "CASEID");
  // Stops one row short of the bottom line, which ShowHint() paints.
  screen.Fill(1, kBoxBottom + 1, kScreenColumns, kScreenRows - 1, colours_.fill);
  ShowColumnName();
  ShowHint();
}

void DataMatrixEditor::DrawLine(Line line, int row) {
  Screen& screen = GetScreen();
  // Clearing first removes the remains of a longer text and also blanks the screen rows below the
  // last line, for which NoLine() is passed.
  screen.Fill(3, row, kLastColumn, row, colours_.rows);
  if (line == NoLine()) return;
  if (with_case_ids_)
    screen.Write(kRowCaseIdColumn, row, colours_.rows, line->case_id.substr(0, 12));
  screen.Write(Origin(), row, colours_.rows, line->values);
}

// Works on the row where the cursor stands now, so it has to run before the cursor moves. It also
// wipes a row summary, which would otherwise stay beside a row that is no longer current.
void DataMatrixEditor::HideMarker() {
  if (CurrentLine() == NoLine()) return;
  Screen& screen = GetScreen();
  const int row = CursorRow();
  if (summary_shown_) {
    screen.Fill(Origin() + n_ + 3, row, kSummaryEnd, row, colours_.rows);
    summary_shown_ = false;
  }
  // Without CaseIDs Origin() is also 4, so the same range covers just the values; with them it
  // takes in the CaseID as well.
  screen.Recolor(kRowCaseIdColumn, row, Origin() + n_, row, colours_.rows);
}

void DataMatrixEditor::ShowMarker() {
  // Comes before the test for a line so that the bar is drawn for an empty list too.
  DrawScrollBar();
  if (CurrentLine() == NoLine()) return;
  Screen& screen = GetScreen();
  const int row = CursorRow();
  if (with_case_ids_)
    screen.Recolor(kRowCaseIdColumn, row, kRowCaseIdColumn + 11, row, colours_.heading);
  screen.Recolor(Origin(), row, Origin() + n_, row, colours_.current);
}

void DataMatrixEditor::AfterKey(KeyCode) {
  if (!Done()) ShowColumnName();
}

void DataMatrixEditor::ShowColumnName() {
  Screen& screen = GetScreen();
  // Clears the whole name field because the previous name may have been longer or have started at
  // another column.
  screen.Fill(Origin(), kHeadingRow, Origin() + 22, kHeadingRow, colours_.rows);
  const int i = CursorColumn();
  const std::string& name = Record().variable_names[static_cast<std::size_t>(i - 1)];
  // The name starts right above its cell: with Origin() = 4 and cursor column 3 that is screen
  // column 6. On the output column the index is n_, the dependent variable's name.
  screen.Write(Origin() + i - 1, kHeadingRow, colours_.heading, name);
}

void DataMatrixEditor::ShowHint() {
  Screen& screen = GetScreen();
  screen.Fill(1, kScreenRows, kScreenColumns, kScreenRows, editor_colours_.bar.bar);
  if (with_case_ids_) screen.Write(3, kScreenRows, editor_colours_.bar.bar, kCaseIdHint);
}

void DataMatrixEditor::ShowExpression(const DataRow& row) {
  Screen& screen = GetScreen();
  const int first = colours_.expression_row;
  screen.Fill(2, first, 79, first + 1, colours_.fill);
  const std::array<std::string, 2> rows = RowExpression(row, IndependentNames());
  screen.Write(4, first, colours_.fill, rows[0]);
  screen.Write(4, first + 1, colours_.fill, rows[1]);
}

// ---- Keys.

void DataMatrixEditor::Command(KeyCode key, Line current) {
  // The list can be without a current line, and then `current` must not be dereferenced. The cases
  // that use the row therefore test this first.
  const bool has_line = current != NoLine();
  switch (key) {
    case '0':
    case '1':
    case '-':
    case 'L':
    case 'l':
      if (has_line) TypeValue(current, static_cast<char>(key));
      return;
    case keys::kBackspace:
      if (has_line && CursorColumn() > 1) {
        // Moves first and then resets the cell it arrives at: from column 5 it is column 4 that
        // becomes "-". From the output column the last independent value is reset, and in column 1
        // nothing happens.
        CursorLeft();
        SetCell(*current, n_, CursorColumn(), '-');
        saving_.MarkChanged();
        DrawLine(current, CursorRow());
        ShowMarker();
        ShowExpression(*current);
      }
      return;
    case keys::kLeft:
      CursorLeft();
      return;
    case keys::kRight:
      CursorRight();
      return;
    case keys::kEnter:
      if (!has_line) return;
      if (NextLine(current) == NoLine()) {
        AppendRow();
      } else {
        GotoLine(NextLine(current));
      }
      return;
    case keys::kSpace:
    case keys::kRightClick:
      if (with_case_ids_ && has_line) EditCaseId(current);
      return;
    // Moves on like Enter and then opens the CaseID of the row it arrived at.
    case keys::kCtrlEnter:
      if (!with_case_ids_ || !has_line) return;
      if (NextLine(current) == NoLine()) {
        // Without a new row the cursor is still on the old one, whose CaseID must not be opened
        // instead.
        if (!AppendRow()) return;
      } else {
        GotoLine(NextLine(current));
      }
      // `current` still names the row that was left, so the line is asked for again.
      EditCaseId(CurrentLine());
      return;
    case keys::kAltI: {
      // At the memory reserve no row goes in, and nothing has changed.
      const int before = LineCount();
      InsertLine();
      if (LineCount() > before) saving_.MarkChanged();
      return;
    }
    case keys::kAltD:
      DeleteLine();
      saving_.MarkChanged();
      return;
    case keys::kAltT:
      // Edits do not keep table_ up to date, so it is rebuilt before something reads it. The
      // Browse button of the box shows this same table.
      RebuildTable(GetRows(), n_, table_);
      SummaryBox();
      ShowHint();
      return;
    case keys::kAltB:
      RebuildTable(GetRows(), n_, table_);
      BrowseTruthTable();
      ShowHint();
      return;
    case keys::kAltL:
      AddLogicalData();
      return;
    case keys::kAltR:
      if (has_line) ShowRowSummary(current);
      ShowHint();
      return;
    case keys::kAltC:
      if (has_line) FindContradictionFrom(current);
      ShowHint();
      return;
    case keys::kAltN:
      if (saving_.NewDataFile()) {
        Screen& screen = GetScreen();
        // Wipes the old name first, since a shorter new one would leave its tail standing.
        screen.Fill(11, kFileRow, 22, kFileRow, colours_.fill);
        screen.Write(11, kFileRow, colours_.fill, Record().file_name);
      }
      ShowHint();
      return;
    default:
      return;
  }
}

bool DataMatrixEditor::AppendRow() {
  // The line count is what tells whether AppendLine() added a row, so it is taken before the call.
  const int before = LineCount();
  AppendLine();
  if (LineCount() == before) return false;  // at the memory reserve
  saving_.MarkChanged();
  return true;
}

// Writes the value under the cursor and steps right. When the value is refused, the row, the
// change mark and the cursor all stay as they were.
void DataMatrixEditor::TypeValue(Line current, char value) {
  const int column = CursorColumn();
  // L (logical) is a kind of output, so it is accepted only in the last column.
  if ((value == 'L' || value == 'l') && column != n_ + 1) return;
  if (!SetCell(*current, n_, column, value)) return;
  saving_.MarkChanged();
  // DrawLine() paints the row in its plain colours, so ShowMarker() has to follow it to bring the
  // highlight back.
  DrawLine(current, CursorRow());
  CursorRight();
  ShowMarker();
  ShowExpression(*current);
}

void DataMatrixEditor::EditCaseId(Line current) {
  Console& console = GetConsole();
  Screen& screen = console.screen();
  const Attribute status = editor_colours_.bar.bar;
  std::string prompt = "Edit CaseID and then Press <";
  // These two code page 437 line characters, a horizontal bar and a lower right corner, form the
  // hooked arrow of the Enter key.
  prompt += static_cast<char>(0xC4);
  prompt += static_cast<char>(0xD9);
  const auto show_status = [&](std::string_view text) {
    screen.Fill(1, kScreenRows, kScreenColumns, kScreenRows, status);
    screen.Write(3, kScreenRows, status, text);
  };
  show_status(prompt);
  LineEditor editor(static_cast<int>(kRowCaseIdLength), static_cast<int>(kRowCaseIdLength));
  // The old CaseID is a proposal: the first character typed replaces it, Ctrl-Y clears it.
  editor.SetProposal(current->case_id == "." ? std::string() : current->case_id);
  const int row = CursorRow();
  bool accepted = false;
  bool refusal_shown = false;
  for (;;) {
    screen.Write(kRowCaseIdColumn, row, colours_.current, editor.VisibleText());
    // The field can scroll, so the screen position is the cursor's place in the text less the part
    // scrolled out on the left.
    screen.SetCursor(kRowCaseIdColumn + editor.Cursor() - editor.Scroll(), row);
    const KeyCode key = console.ReadKey();
    // The refusal text stays until the next key, whatever it is; the prompt then returns before
    // that key is handled.
    if (refusal_shown) {
      show_status(prompt);
      refusal_shown = false;
    }
    // Leaves `accepted` false: the typed text is dropped and the row is drawn again from its
    // unchanged CaseID.
    if (key == keys::kEsc) break;
    if (key == keys::kEnter || key == keys::kCtrlEnter) {
      accepted = true;
      break;
    }
    // A comma would end the CaseID when the saved file is read again.
    if (key == ',') {
      console.Beep();
      show_status(kCommaRefusedText);
      refusal_shown = true;
      continue;
    }
    // Other control codes would end up as characters in the CaseID. Esc, Enter and Ctrl-Enter have
    // been dealt with above, so only Backspace and Ctrl-Y are let through here.
    if (key < 32 && key != keys::kBackspace && key != keys::CtrlKey('y')) {
      console.Beep();
      continue;
    }
    editor.HandleKey(key, true);
  }
  if (accepted) {
    // An empty field is stored as ".", so Ctrl-Y followed by Enter removes a CaseID.
    current->case_id = editor.Text().empty() ? "." : editor.Text();
    saving_.MarkChanged();
  }
  DrawLine(current, row);
  ShowMarker();
  ShowHint();
}

void DataMatrixEditor::ShowRowSummary(Line current) {
  Screen& screen = GetScreen();
  screen.Fill(1, kScreenRows, kScreenColumns, kScreenRows, editor_colours_.bar.bar);
  screen.Write(3, kScreenRows, editor_colours_.bar.bar, "Computing...");
  // Puts "Computing..." on the terminal before the count starts; without it the text could be
  // replaced before it was ever seen.
  GetConsole().Refresh();
  const std::string text = RowSummaryText(CountRowCases(GetRows(), *current));
  screen.Fill(1, kScreenRows, kScreenColumns, kScreenRows, editor_colours_.bar.bar);
  // Leaves two blank columns after the output. HideMarker() clears from the same column, so the
  // two must be changed together.
  const int column = Origin() + n_ + 3;
  screen.Fill(column, CursorRow(), kSummaryEnd, CursorRow(), colours_.rows);
  // Cut to the room inside the box: with CaseIDs and n_ = 5 the text starts in column 26 and has
  // 52 characters up to column 77.
  screen.Write(column, CursorRow(), colours_.heading,
               text.substr(0, static_cast<std::size_t>(kSummaryEnd - column + 1)));
  summary_shown_ = true;
}

void DataMatrixEditor::FindContradictionFrom(Line current) {
  // The search runs from the current row to the end and does not wrap round, so the message can
  // appear although rows further up contradict each other.
  const Line found = FindContradiction(GetRows(), current);
  if (found == NoLine()) {
    EditorErrorBox(GetConsole(), kNoContradictionLines);
    return;
  }
  GotoLine(found);
  DrawPage(TopLine());
  ShowMarker();
  // Must come last: DrawPage() draws the rows again and would wipe the summary.
  ShowRowSummary(found);
}

void DataMatrixEditor::AddLogicalData() {
  const std::optional<std::uint8_t> output = AddLogicalDialog(GetConsole());
  ShowHint();
  if (!output) return;
  // AddLogicalRows() adds what the table lacks, so the table must match the rows as they are now.
  // With n_ = 3 and five configurations present, three rows are added.
  RebuildTable(GetRows(), n_, table_);
  bool complete = true;
  const int added = AddLogicalRows(GetRows(), n_, with_case_ids_, table_, *output, complete);
  // Nothing added has two causes: `complete` still true means that no configuration was missing,
  // false that memory did not allow even the first row.
  if (added == 0) {
    EditorErrorBox(GetConsole(),
                   complete ? kNoLogicalLeftLines : std::vector<std::string>{" Out of Memory! "});
    return;
  }
  saving_.MarkChanged();
  // Has to precede ToLastLine(), because it restores the row under the cursor.
  HideMarker();
  ToLastLine();
  ShowMarker();
  if (!complete)
    EditorErrorBox(GetConsole(),
                   {" Out of Memory! Not every Logical ", " Configuration could be added. "});
}

void DataMatrixEditor::SummaryBox() {
  Console& console = GetConsole();
  Screen& screen = console.screen();
  const Attribute status = editor_colours_.bar.bar;
  screen.Fill(1, kScreenRows, kScreenColumns, kScreenRows, status);
  screen.Write(3, kScreenRows, status,
               "Ok=Return to Editing   Browse=View Data in the Form of a Truth Table");
  std::vector<std::string> lines = {""};
  for (std::string& line : MatrixSummaryLines(table_.counts)) lines.push_back(line + " ");
  lines.emplace_back();
  MessageBox box("Truth Table Summary", std::move(lines));
  // Only this result opens the browse; Ok and any other way of closing return to the editor.
  constexpr int kBrowse = 2;
  box.AddButton("   ~O~k   ", keys::kAltO, 1);
  box.AddButton(" ~B~rowse ", keys::kAltB, kBrowse);
  const int result = box.Run(console);
  // Removes the button hints before the browse, which saves the bottom line and puts it back at
  // its end. The caller then restores the usual hint.
  screen.Fill(1, kScreenRows, kScreenColumns, kScreenRows, status);
  if (result == kBrowse) BrowseTruthTable();
}

void DataMatrixEditor::BrowseTruthTable() {
  Console& console = GetConsole();
  Screen& screen = console.screen();
  const SavedArea row25 = screen.Save(1, kScreenRows, kScreenColumns, kScreenRows);
  const Attribute status = editor_colours_.bar.bar;
  screen.Fill(1, kScreenRows, kScreenColumns, kScreenRows, status);
  screen.Write(2, kScreenRows, status, ViewKeysHint());
  std::vector<std::string> lines;
  for (int c = 0; c < static_cast<int>(table_.outputs.size()); ++c) {
    // Configurations without an output are left out, so the view can have fewer lines than the
    // table has entries. Those with only "L" rows carry 128 and are listed.
    if (table_.outputs[static_cast<std::size_t>(c)] != 0)
      lines.push_back(BrowseTableLine(table_, n_, c));
  }
  TextViewWindow window(7, 6, 74, 20, "Current Truth Table");
  window.SetLines(std::move(lines));
  window.Run(console);
  screen.Restore(row25);
}

// ---- Saving.

bool DataMatrixEditor::MaySave() {
  if (!complete_) {
    EditorErrorBox(GetConsole(), kShortMatrixLines);
    return false;
  }
  if (const int row = FirstRowWithoutOutput(GetRows()); row > 0) {
    EditorErrorBox(GetConsole(), {" Row " + std::to_string(row) + " has No Output Value. ",
                                  " Type 0, 1, - or L in its last column, ",
                                  " or delete the Row, before Saving. "});
    // Row numbers start at 1, so row 3 is two steps from the beginning. The cursor goes there so
    // that the user can fill in the output at once.
    if (const Line line = std::next(GetRows().begin(), row - 1); line != NoLine()) {
      GotoLine(line);
      DrawPage(TopLine());
      ShowMarker();
    }
    return false;
  }
  return true;
}

// ---- Listings.

DialogChoice DataMatrixEditor::ChooseWhatToOutput() {
  // The choice is kept because WriteOutputTitle() and WriteListingBody() read it later; it must be
  // made before either of them runs.
  output_items_ = OutputSelection(GetConsole(), ListingEditor::kDataMatrixEditor, false);
  return OutputSelectionAnswer(output_items_);
}

ResultCode DataMatrixEditor::WriteOutputTitle(OutputDestination& out) {
  return WriteSourceSection("DATA MATRIX SOURCE", Record().header_line,
                            (output_items_ & kOutputItemSource) != 0, WriterTo(out));
}

ResultCode DataMatrixEditor::WriteListingBody(OutputDestination& out) {
  // A table that was not chosen is no error: the listing simply has no body.
  if ((output_items_ & kOutputItemTable) == 0) return kOk;
  RebuildTable(GetRows(), n_, table_);
  const FunctionRecord& record = Record();
  const std::vector<std::string> names(record.variable_names.begin(),
                                       record.variable_names.begin() + n_ + 1);
  return WriteListingLines(RawDataMatrixListing(GetRows(), names, with_case_ids_, table_),
                           WriterTo(out));
}

bool OpenDataMatrixEditor(Console& console, DataSet& data, EditorSettings settings) {
  DataMatrixEditor editor(console, data, std::move(settings));
  return editor.RunEditor();
}

}  // namespace zel
