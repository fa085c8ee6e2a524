// The hypothesis editor.
#include "editors/hypothesis_editor_window.h"

#include "editors/editor_listing.h"
#include "editors/editor_model_rows.h"
#include "editors/hypothesis_lines.h"
#include "system/cp437.h"
#include "ui/help_topics.h"
#include "ui/menu_bar_row.h"
#include "widgets/message_box.h"

namespace zel {
namespace {

// Runs the editing of a hypothesis as lines of 1, 0 and -, with the current line spelled out below
// as a product of names. EditHypothesis moves the record's terms into a row list, runs the window
// on it and moves them back. Meanwhile Command turns editing keys into SetCharacter calls or line
// operations, and both set changed_. MayLeave reads that flag and stores the answer from which
// EditHypothesis decides whether anything is added. The drawing methods share colours_, which
// DrawFrame refreshes, so a change of display takes effect with the next frame.
constexpr int kFileMenu = 0;
constexpr int kEditMenu = 1;

constexpr int kBoxLeft = 2;
constexpr int kBoxRight = 79;
constexpr int kBoxTop = 6;
constexpr int kBoxBottom = 21;
constexpr int kHeadingRow = 7;
constexpr int kRuleRow = 8;
constexpr int kFirstLineRow = 9;
constexpr int kLastLineRow = 20;
constexpr int kTextColumn = 4;
constexpr int kTextRight = 77;
constexpr int kScrollColumn = 79;

// Alt-I and Alt-D are the key codes that Command handles, so a changed key must be changed in both
// places. The other three have no case there.
MenuBar HypothesisMenus(const LogColours& colours) {
  MenuBar bar = MakeMainMenuTitles(colours, false);
  bar.AddItem(kFileMenu, " ~S~ave output    ", keys::kAltS, "Save Hypothesis to an Output File");
  bar.AddItem(kFileMenu, " ~P~rint output   ", keys::kAltP, "Print Hypothesis", true);
  bar.AddItem(kFileMenu, " e~X~it Editor    ", keys::kAltX,
              "Exit Hypothesis Editor and Return to Log");
  bar.AddItem(kEditMenu, " ~I~nsert Line  Alt-I ", keys::kAltI,
              "Insert Blank Line at Current Line");
  bar.AddItem(kEditMenu, " ~D~elete Line  Alt-D ", keys::kAltD, "Delete Current Line");
  return bar;
}

ListGeometry HypothesisGeometry(int n) {
  ListGeometry g;
  g.left = kTextColumn;
  g.top = kFirstLineRow;
  g.right = kTextRight;
  g.bottom = kLastLineRow;
  g.origin_column = kTextColumn;
  g.origin_row = kFirstLineRow;
  g.scroll_column = kScrollColumn;
  g.up_arrow_row = kFirstLineRow;
  g.down_arrow_row = kLastLineRow;
  g.mouse_left = kTextColumn;
  g.mouse_top = kFirstLineRow;
  // The last character of a line stands at kTextColumn + n - 1, which is n + 3: with n = 5 the
  // text fills columns 4 to 8.
  g.mouse_right = n + 3;
  g.mouse_bottom = kLastLineRow;
  return g;
}

}  // namespace

// The colours are looked up anew for the base class because it is built before colours_, which
// can't be read yet in its arguments. The record and the lines are held by reference and must
// outlive the editor.
HypothesisEditor::HypothesisEditor(Console& console, FunctionRecord& record, RowList<Term>& lines,
                                   EditorSettings settings)
    : EditorWindow(console, lines, HypothesisColoursFor(console.IsMonochrome()).bar,
                   HypothesisMenus(HypothesisColoursFor(console.IsMonochrome()).bar),
                   std::move(settings),
                   {.help_topic = kHelpHypothesisEditor, .listing_needs_lines = true}),
      record_(record),
      lines_(lines),
      colours_(HypothesisColoursFor(console.IsMonochrome())) {
  SetGeometry(HypothesisGeometry(record.n));
  SetWrapWidth(record.n);
  SetCursorColumn(1);
  SetHomeColumn(1);
  SetShowCursor(true);
  SetBlockCursor(false);
  SetNormalAttribute(colours_.text);
  SetScrollBarAttribute(colours_.frame);
  SetProgressPosition(4, kScreenRows);
}

// ---- Drawing.

void HypothesisEditor::DrawFrame() {
  // The colours follow the display each time the frame is drawn.
  colours_ = HypothesisColoursFor(GetConsole().IsMonochrome());
  // Set again although the constructor did so, since colours_ may just have changed.
  SetNormalAttribute(colours_.text);
  SetScrollBarAttribute(colours_.frame);
  Screen& screen = GetScreen();
  const LogColours& bar = colours_.bar;
  PaintMenuBarRow(screen, bar);
  screen.Fill(1, 2, kScreenColumns, kScreenRows - 1, bar.desktop, bar.desktop_character);
  screen.Fill(1, kScreenRows, kScreenColumns, kScreenRows, bar.bar);
  screen.WriteCentered(2, colours_.title, " HYPOTHESIS EDITOR ");

  screen.Fill(kBoxLeft, 3, kBoxRight, 5, colours_.model);
  screen.Write(4, 3, colours_.model, "File:  " + record_.file_name);
  screen.Write(4, 4, colours_.model, "Model:");
  const std::array<std::string, 2> model = EditorModelRows(record_, ModelRowWrap::kNameAlone);
  screen.Write(kModelRowFirstColumn, 4, colours_.model, model[0]);
  screen.Write(kModelRowFirstColumn, 5, colours_.model, model[1]);

  screen.Fill(kBoxLeft, kBoxTop, kBoxRight, kBoxBottom, colours_.text);
  screen.WriteChar(kBoxLeft, kBoxTop, colours_.frame, cp437::kSingleTopLeft);
  // The corners take columns 2 and 79, which leaves 79 - 2 - 1 = 76 characters for the line
  // between them.
  screen.WriteChar(kBoxLeft + 1, kBoxTop, colours_.frame, cp437::kSingleHorizontal,
                   kBoxRight - kBoxLeft - 1);
  screen.WriteChar(kBoxRight, kBoxTop, colours_.frame, cp437::kSingleTopRight);
  for (int row = kBoxTop + 1; row < kBoxBottom; ++row) {
    screen.WriteChar(kBoxLeft, row, colours_.frame, cp437::kSingleVertical);
    screen.WriteChar(kBoxRight, row, colours_.frame, cp437::kSingleVertical);
  }
  screen.WriteChar(kBoxLeft, kBoxBottom, colours_.frame, cp437::kSingleBottomLeft);
  screen.WriteChar(kBoxLeft + 1, kBoxBottom, colours_.frame, cp437::kSingleHorizontal,
                   kBoxRight - kBoxLeft - 1);
  screen.WriteChar(kBoxRight, kBoxBottom, colours_.frame, cp437::kSingleBottomRight);
  // Drawn after the sides, because the loop above also puts a vertical line on this row and the
  // tees must replace it.
  screen.WriteChar(kBoxLeft, kRuleRow, colours_.frame, cp437::kSingleTeeRight);
  screen.WriteChar(kBoxLeft + 1, kRuleRow, colours_.frame, cp437::kSingleHorizontal,
                   kBoxRight - kBoxLeft - 1);
  screen.WriteChar(kBoxRight, kRuleRow, colours_.frame, cp437::kSingleTeeLeft);
  screen.Write(kTextColumn, kHeadingRow, colours_.heading, VariableInitials(record_));
  screen.Write(20, kHeadingRow, colours_.heading, "Enter Hypothesis Using 0,1, and -");

  screen.Fill(kBoxLeft, colours_.expression_row, kBoxRight, colours_.expression_row + 1,
              colours_.model);
}

void HypothesisEditor::DrawPage(Line from) {
  // Blanks the whole text area first, so that rows below the last line keep nothing of an earlier
  // page.
  GetScreen().Fill(kTextColumn, kFirstLineRow, kTextRight, kLastLineRow, colours_.text);
  ListWindow::DrawPage(from);
}

void HypothesisEditor::DrawLine(Line line, int row) {
  GetScreen().Fill(kTextColumn, row, kTextRight, row, colours_.text);
  GetScreen().Write(kTextColumn, row, colours_.text, line->text);
}

void HypothesisEditor::ClearExpression() {
  GetScreen().Fill(kTextColumn, colours_.expression_row, kTextRight, colours_.expression_row + 1,
                   colours_.model);
}

void HypothesisEditor::ShowExpression(const Term& line) {
  // Both rows are blanked first, as a shorter product would leave the end of the previous one
  // standing.
  ClearExpression();
  const std::array<std::string, 2> rows = HypothesisExpressionRows(record_, line);
  GetScreen().Write(kTextColumn, colours_.expression_row, colours_.model, rows[0]);
  GetScreen().Write(kTextColumn, colours_.expression_row + 1, colours_.model, rows[1]);
}

void HypothesisEditor::HideMarker() {
  // An empty list has no current line to recolour. Otherwise the bar covers just the n characters
  // of the line, columns 4 to 8 for n = 5, and not the full width of the box.
  if (CurrentLine() != NoLine()) {
    GetScreen().Recolor(kTextColumn, CursorRow(), kTextColumn + N() - 1, CursorRow(),
                        colours_.text);
  }
  ClearExpression();
}

void HypothesisEditor::ShowMarker() {
  if (CurrentLine() != NoLine()) {
    GetScreen().Recolor(kTextColumn, CursorRow(), kTextColumn + N() - 1, CursorRow(),
                        colours_.marker);
  }
  DrawScrollBar();
  if (CurrentLine() != NoLine()) ShowExpression(*CurrentLine());
}

// ---- Lines.

Term HypothesisEditor::NewRow() { return BlankHypothesisLine(record_); }

void HypothesisEditor::BlankRow(Term& row) {
  // Replacing the whole term resets text and masks together; the expression goes too, since a
  // blank line names no variable.
  row = BlankHypothesisLine(record_);
  ClearExpression();
}

void HypothesisEditor::SetCharacter(Line current, char character, bool move_right) {
  if (current == NoLine()) return;
  // The term is changed first and the character then read back from its text, so the screen shows
  // what was stored. The column is 1-based, hence the - 1 for the index. The expression is redrawn
  // before the cursor moves, and changed_ is set even when the same character is typed again.
  SetHypothesisCharacter(*current, CursorColumn(), character);
  SetCharAtCursor(current->text, current->text[static_cast<std::size_t>(CursorColumn() - 1)]);
  ShowExpression(*current);
  if (move_right) CursorRight();
  changed_ = true;
}

// ---- Keys.

void HypothesisEditor::Command(KeyCode key, Line current) {
  switch (key) {
    case '1':
    case '0':
    case '-':
    case keys::kSpace:
      SetCharacter(current, key == keys::kSpace ? '-' : static_cast<char>(key), true);
      return;
    case keys::kDel:
      SetCharacter(current, '-', false);
      return;
    case keys::kBackspace:
      // Column 1 has nothing to its left. Elsewhere the cursor moves before the dash is written:
      // from column 4, column 3 becomes "-" and the cursor stays there, whereas Del clears the
      // character under it.
      if (CursorColumn() <= 1) return;
      CursorLeft();
      SetCharacter(current, '-', false);
      return;
    case keys::kEnter:
      if (current == NoLine()) return;
      // Enter adds a line at the end of the list; on an earlier line it acts as the Down key and
      // changes nothing.
      if (current == LastLine()) {
        AppendLine();
        changed_ = true;
      } else {
        PressKey(keys::kDown);
      }
      return;
    case keys::kAltI:
      InsertLine();
      changed_ = true;
      return;
    case keys::kAltD:
      DeleteLine();
      changed_ = true;
      return;
    case keys::kLeft:
      CursorLeft();
      return;
    case keys::kRight:
      CursorRight();
      return;
    default:
      return;
  }
}

bool HypothesisEditor::MayLeave() {
  HypothesisAnswer answer = HypothesisAnswer::kUnchanged;
  // Without changes there is no question and the answer stays kUnchanged, which EditHypothesis
  // treats like Cancel.
  if (changed_) {
    enum { kAddResult = 0, kCancelResult = 1, kEditResult = 2 };
    MessageBox box("Please Choose", HypothesisQuestionLines(record_));
    box.AddButton("  ~A~dd   ", keys::kAltA, kAddResult);
    box.AddButton(" ~C~ancel ", keys::kAltC, kCancelResult);
    box.AddButton("  ~E~dit  ", keys::kAltE, kEditResult);
    // Esc counts as Edit, so it can't discard the changes. Edit returns before answer_ is
    // assigned.
    box.SetEscapeResult(kEditResult);
    const int chosen = box.Run(GetConsole());
    if (chosen != kAddResult && chosen != kCancelResult) return false;  // editing goes on
    answer = chosen == kAddResult ? HypothesisAnswer::kAdd : HypothesisAnswer::kCancel;
  }
  answer_ = answer;
  return true;
}

// ---- Listings.

ResultCode HypothesisEditor::WriteOutputTitle(OutputDestination& out) {
  return WriteListingLines(ScreenHeaderLines(record_), WriterTo(out));
}

ResultCode HypothesisEditor::WriteListingBody(OutputDestination& out) {
  // Takes the lines from the row list, because the record's own terms are empty while the editor
  // runs.
  return WriteListingLines(HypothesisListingBody(record_, lines_.lines), WriterTo(out));
}

// ---- The command.

ResultCode EditHypothesis(Console& console, int number, FunctionRecord& record,
                          const FunctionRecord* source, EditorSettings settings) {
  record.terms.clear();
  if (source != nullptr) {
    // The source's title names it in the question on leaving; the result gets its own.
    record.title_lines = source->title_lines;
    // The terms are copied, so editing leaves the source function as it was.
    for (const Term& term : source->terms) record.terms.push_back(term);
  }
  // The editor needs at least one line to start on, as its position is set to the first one below.
  if (record.terms.empty()) record.terms.push_back(BlankHypothesisLine(record));

  RowList<Term> lines;
  // Splicing moves the nodes without copying them and leaves record.terms empty until the editor
  // is done.
  lines.lines.splice(lines.lines.end(), record.terms);
  HypothesisAnswer answer = HypothesisAnswer::kUnchanged;
  {
    // The inner block ends the editor's life before the list it refers to is emptied again.
    HypothesisEditor editor(console, record, lines, std::move(settings));
    editor.SetPosition(lines.lines.begin(), lines.lines.begin(), 1);
    editor.Run();
    answer = editor.Answer();
  }
  // The lines must be back in the record before FinishHypothesis, which drops blank ones from
  // record.terms and counts the rest.
  record.terms.splice(record.terms.end(), lines.lines);
  console.screen().SetCursorShape(CursorShape::kHidden);

  const bool add = answer == HypothesisAnswer::kAdd;
  // Called for every answer, so the record is tidied after Cancel as well. The result is true just
  // when Add was chosen and a line that isn't blank is left.
  const bool added = FinishHypothesis(record, number, add);
  if (add && !added) {
    // Add with every line blank would put a hypothesis without terms or title in the log.
    ShowMessage(console, "Warning",
                {" Every Line of this Hypothesis is Blank, ", " so Nothing is Added to the Log. "});
  }
  return added ? kOk : kCancelled;
}

}  // namespace zel
