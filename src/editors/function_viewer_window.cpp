// The function viewer.
#include "editors/function_viewer_window.h"

#include "editors/case_id_browser_window.h"
#include "editors/editor_listing.h"
#include "editors/fit_figures.h"
#include "editors/fit_window.h"
#include "editors/function_viewer_lines.h"
#include "editors/output_selection_dialog.h"
#include "log/data_file_window.h"
#include "system/cp437.h"
#include "ui/help_topics.h"
#include "ui/menu_bar_row.h"
#include "ui/plain_text.h"

namespace zel {
namespace {

// Lists the terms of a minimized function with their frequencies, lets the user check terms and
// recompute, and opens the CaseIDs behind a term. Each row carries the index of its term, which
// leads into figures_.terms and figures_.covered, so drawing, searching and listing share the
// figures computed in the constructor. Checking a term changes only its row; the Checked line
// waits for Recompute. The listing paints the same frame as the window, but into a Screen of its
// own.
constexpr int kFirstListRow = 9;
constexpr int kLastListRow = 17;
constexpr int kCheckedRow = 19;
constexpr int kTotalRow = 20;
constexpr int kLeft = 3;
constexpr int kRight = 78;
constexpr int kScrollColumn = 79;
constexpr int kFileMenu = 0;
constexpr int kEditMenu = 1;
constexpr int kMethodsMenu = 2;

// The list and mouse areas are the same rectangle, which ends one column before the scroll bar.
// TranslateKey checks double clicks against the same constants.
ListGeometry ViewerGeometry() {
  ListGeometry g;
  g.left = kLeft;
  g.top = kFirstListRow;
  g.right = kRight;
  g.bottom = kLastListRow;
  g.origin_column = 4;
  g.origin_row = kFirstListRow;
  g.scroll_column = kScrollColumn;
  g.up_arrow_row = kFirstListRow;
  g.down_arrow_row = kLastListRow;
  g.mouse_left = kLeft;
  g.mouse_top = kFirstListRow;
  g.mouse_right = kRight;
  g.mouse_bottom = kLastListRow;
  return g;
}

// The menu numbers are positions among the titles made first, so they must follow the order of
// MakeMainMenuTitles. An item carries the code of its shortcut key; those for CaseIDs, recomputing
// and fit have their cases in Command.
MenuBar ViewerMenus(const LogColours& colours) {
  MenuBar bar = MakeMainMenuTitles(colours);
  bar.AddItem(kFileMenu, " ~W~hich File?    ", keys::kAltW,
              "Describe the Data File for this Minimized Function", true);
  bar.AddItem(kFileMenu, " ~S~ave output    ", keys::kAltS,
              "Save Function Summary to an Output File");
  bar.AddItem(kFileMenu, " ~P~rint output   ", keys::kAltP, "Print Function Summary", true);
  bar.AddItem(kFileMenu, " e~X~it Editor    ", keys::kAltX,
              "Exit Function Editor and Return to Log");
  bar.AddItem(kEditMenu, " view Case~I~Ds    ", keys::kAltI, "View CaseIDs for Current Term");
  bar.AddItem(kEditMenu, " ~G~oto CaseID     ", keys::kAltG,
              "Find and Highlight the Term Associated with a Specific CaseID");
  bar.AddItem(kMethodsMenu, " ~R~ecompute Table   ", keys::kAltR,
              "Recompute Frequencies using Only the Checked Terms");
  bar.AddItem(kMethodsMenu, " Fit: ~C~onsistency and Coverage ", keys::kAltC,
              "Consistency and Coverage of Each Term and of the Function");
  return bar;
}

}  // namespace

// The base class is built before the members, so its arguments ask EditorColoursFor again and
// cannot use colours_. checked_row_ is copied from figures_, which therefore has to be declared
// before it in the class.
FunctionViewer::FunctionViewer(Console& console, DataSet& data, EditorSettings settings)
    : EditorWindow(console, EditorColoursFor(console.IsMonochrome()).bar,
                   ViewerMenus(EditorColoursFor(console.IsMonochrome()).bar), std::move(settings),
                   {.help_topic = kHelpFunctionViewer,
                    .listing_top = kEditorBoxTop,
                    .listing_bottom = kEditorBoxBottom,
                    .which_file = &data,
                    .right_click = keys::kAltI}),
      data_(data),
      colours_(EditorColoursFor(console.IsMonochrome())),
      figures_(ComputeFunctionFigures(Record().terms, data.configurations)),
      checked_row_(figures_.checked) {
  SetGeometry(ViewerGeometry());
  SetNormalAttribute(colours_.line);
  SetScrollBarAttribute(colours_.frame);
  SetProgressPosition(3, kScreenRows);
  // One header text per configuration, in the order of data.configurations, as ChainOf passes both
  // lists together. Without CaseIDs headers_ stays empty, and the commands that need it stop at
  // HasCaseIds() first.
  if (HasCaseIds()) {
    headers_.reserve(data.configurations.size());
    for (std::size_t c = 0; c < data.configurations.size(); ++c) {
      headers_.push_back(HeaderBlockText(data.configurations[c], figures_.coverage[c]));
    }
  }
  std::size_t index = 0;
  // Every term starts out checked. A row points at the term inside the record, so the record's
  // terms must not be moved or replaced while the viewer is open.
  for (const Term& term : Record().terms) GetRows().push_back({&term, index++, true});
}

bool FunctionViewer::HasCaseIds() const { return Record().case_ids != 0; }

// ---- Drawing.

void FunctionViewer::PaintFrame(Screen& screen) const {
  // All painting here goes to the screen passed in and not to GetScreen(), because
  // WriteFrequencyTable uses this method on a separate Screen.
  PaintEditorScreen(screen, colours_, " MINIMIZED FUNCTION SUMMARY ", Record(), {8, 18},
                    kViewerStatusText);
  screen.Write(19, 6, colours_.box_fill,
               " 0 Configs   Cases   1 Configs   Cases   - Configs   Cases");
  // The first letter of each condition's name, to stand over that condition's column in the terms.
  // An empty name gives a space, so that the letters after it keep their columns.
  std::string letters;
  for (int i = 1; i <= N(); ++i) {
    const std::string& name = Record().variable_names[static_cast<std::size_t>(i - 1)];
    letters += name.empty() ? ' ' : name[0];
  }
  screen.Write(4, 7, colours_.box_fill, letters);
  screen.Write(19, 7, colours_.box_fill,
               "   N   %     N   %     N   %     N   %     N   %     N   %");
  DrawSummaryRows(screen);
}

void FunctionViewer::DrawSummaryRows(Screen& screen) const {
  const auto draw = [&](int row, std::string_view text, const TermFigures& figures) {
    // The line is 80 characters with column 1 at index 0. Cutting it from kLeft - 1 = 2 for 78 - 3
    // + 1 = 76 characters puts each figure in its own screen column and leaves the frame at the
    // sides untouched.
    const std::string line = ViewerSummaryLine(text, figures);
    screen.Write(kLeft, row, colours_.summary, line.substr(kLeft - 1, kRight - kLeft + 1));
  };
  draw(kCheckedRow, "Checked", checked_row_);
  draw(kTotalRow, "Total", figures_.total);
}

void FunctionViewer::DrawFrame() { PaintFrame(GetScreen()); }

void FunctionViewer::DrawPage(Line from) {
  ListWindow::DrawPage(from);
  if (LineCount() == 0) {
    GetScreen().Write(4, kFirstListRow, colours_.line,
                      "This function has no terms: there is nothing to show.");
  }
}

void FunctionViewer::DrawLine(Line line, int row) {
  // The row's own index and not its place on the screen, which changes as the list scrolls.
  const std::size_t t = line->index;
  const std::string text = ViewerTermLine(*line->term, N(), line->checked, figures_.terms[t]);
  GetScreen().Write(kLeft, row, colours_.line, text.substr(kLeft - 1, kRight - kLeft + 1));
}

void FunctionViewer::HideMarker() {
  if (CurrentLine() == NoLine()) return;
  // Only the colours change, so the text, with any check mark just toggled, stays as it is.
  GetScreen().Recolor(kLeft, CursorRow(), kRight, CursorRow(), colours_.line);
}

void FunctionViewer::ShowMarker() {
  if (CurrentLine() != NoLine()) {
    // With 5 conditions the label is at column 3, the text at 4 to 8 and the bracket at 9 = 5 + 4.
    // The second colour starts at column 10, where the check mark stands.
    const int text_end = N() + 4;  // label, text and a closing bracket
    GetScreen().Recolor(kLeft, CursorRow(), text_end, CursorRow(), colours_.current_text);
    GetScreen().Recolor(text_end + 1, CursorRow(), kRight, CursorRow(), colours_.current_rest);
  }
  DrawScrollBar();
}

void FunctionViewer::ShowStatus() { ShowEditorStatus(GetScreen(), colours_, kViewerStatusText); }

// ---- Keys.

KeyCode FunctionViewer::TranslateKey(KeyCode key) {
  if (key != keys::kDoubleClick) return key;
  // The first click made the row under the mouse current; a double click elsewhere (or
  // below the last line) does nothing.
  Keyboard& keyboard = GetConsole().keyboard();
  const int row = keyboard.MouseRow();
  const int column = keyboard.MouseColumn();
  if (row != CursorRow() || row < kFirstListRow || row > kLastListRow || column < kLeft ||
      column > kRight) {
    return keys::kNone;
  }
  // A double click thus toggles the check mark through the same case in Command as the space bar.
  return keys::kSpace;
}

void FunctionViewer::Command(KeyCode key, Line current) {
  switch (key) {
    case keys::kSpace:
      ToggleCheck(current);
      return;
    case keys::kAltR:
      Recompute();
      return;
    case keys::kAltC:
      ShowFitWindow(GetConsole(), Record(), data_.configurations);
      return;
    case keys::kAltI:
      ViewCaseIds(current);
      return;
    case keys::kAltG:
      GotoCaseId(current);
      return;
    case keys::kShiftUp:
    case keys::kShiftDown:
      // Repeating a search needs a CaseID from an earlier Goto; without one the keys do nothing
      // and show no error.
      if (current == NoLine() || !HasCaseIds() || search_.last_case_id.empty()) return;
      // The direction is stored in the shared settings, so the next Goto dialog receives it too.
      search_.settings.direction =
          key == keys::kShiftUp ? SearchDirection::kBackward : SearchDirection::kForward;
      // The current term is usually the last one found. Starting at the cursor, as GotoCaseId
      // does, would find it again and never move on.
      Search(current, SearchStart::kPastCursor);
      return;
    default:
      return;
  }
}

void FunctionViewer::ToggleCheck(Line current) {
  // An empty list has no current line, and NoLine() must not be dereferenced.
  if (current == NoLine()) return;
  current->checked = !current->checked;
  // Only the mark changes now; the figures follow when the line is drawn again.
  const int column = N() + 5;
  Screen& screen = GetScreen();
  // The colour already at that position is kept, so the mark does not punch a hole in the marker.
  screen.WriteChar(column, CursorRow(), screen.AttributeAt(column, CursorRow()),
                   current->checked ? cp437::kCheckMark : ' ');
}

void FunctionViewer::Recompute() {
  std::vector<bool> checked(figures_.terms.size(), false);
  // The flags are put in the order of figures_.terms by index: with the second of three terms
  // unchecked the vector is true, false, true.
  for (const ViewerRow& row : GetRows()) checked[row.index] = row.checked;
  checked_row_ = RecomputeChecked(figures_, checked, data_.configurations);
  DrawSummaryRows(GetScreen());
  // DrawLine writes rows in the plain line colour, so the marker has to be put back after the page
  // is drawn.
  HideMarker();
  DrawPage(TopLine());
  ShowMarker();
}

TermCaseIds FunctionViewer::ChainOf(const ViewerRow& row) const {
  // Built afresh at each call from the configurations the term covers; nothing is stored for
  // later.
  return TermCaseIdChain(figures_.covered[row.index], data_.configurations, headers_);
}

void FunctionViewer::ViewCaseIds(Line current) {
  if (current == NoLine()) return;
  if (!HasCaseIds()) {
    EditorErrorBox(GetConsole(), NoCaseIdsLines("Function"));
    return;
  }
  // A named local, because the browser works on its blocks and they have to last until it closes.
  const TermCaseIds chain = ChainOf(*current);
  // A term may cover no configuration with CaseIDs; a message then takes the place of an empty
  // browser.
  if (chain.block_count == 0) {
    EditorErrorBox(GetConsole(), {" This Term Does Not Imply Any CaseIDs. "});
    return;
  }
  CaseIdBrowser(GetConsole(), current->term->text, chain.blocks, kViewerStatusText);
}

void FunctionViewer::GotoCaseId(Line current) {
  if (current == NoLine()) return;
  if (!HasCaseIds()) {
    EditorErrorBox(GetConsole(), NoCaseIdsLines("Function"));
    return;
  }
  // The status text is blanked while the dialog is open. Both ways out bring it back: ShowStatus
  // directly, or Search at its end.
  GetScreen().Fill(1, kScreenRows, kScreenColumns, kScreenRows, colours_.bar.bar);
  const int answer = goto_dialog_.Run(GetConsole(), search_);
  // OK with an empty CaseID counts as a cancel, as there is nothing to look for.
  if (answer == kGotoCaseIdOk && !search_.last_case_id.empty()) {
    Search(current, SearchStart::kAtCursor);
  } else {
    ShowStatus();
  }
}

void FunctionViewer::Search(Line current, SearchStart start) {
  const std::optional<Line> found = WithSearchingMessage(GetConsole(), [&] {
    return CaseIdSearch(
        search_, start, current, NoLine(), [this](Line line) { return PreviousLine(line); },
        [this](Line line) { return NextLine(line); },
        [this](Line line, const CaseIdMatcher& matcher) {
          // A term matches through the configurations it covers, whether it is checked or not. A
          // CaseID under several terms is therefore found at each of them in turn when the search
          // is repeated.
          return TermHasMatchingCaseId(figures_.covered[line->index], data_.configurations,
                                       matcher);
        });
  });
  if (found) {
    // The list is moved to the found term and marked before the browser opens, so it already
    // stands there when the browser closes. When nothing is found, the current line stays where it
    // was.
    GotoLine(*found);
    DrawPage(TopLine());
    ShowMarker();
    Browse(*found);
  } else {
    EditorErrorBox(GetConsole(), CaseIdNotFoundLines(search_.last_case_id));
  }
  ShowStatus();
}

void FunctionViewer::Browse(Line line) {
  // Search comes here only with a term that has a matching CaseID, so the test for an empty chain
  // in ViewCaseIds is not repeated.
  const TermCaseIds chain = ChainOf(*line);
  CaseIdBrowser(GetConsole(), line->term->text, chain.blocks, kViewerStatusText);
}

// ---- Listings.

DialogChoice FunctionViewer::ChooseWhatToOutput() {
  output_items_ = OutputSelection(GetConsole(), ListingEditor::kFunctionViewer, HasCaseIds());
  return OutputSelectionAnswer(output_items_);
}

ResultCode FunctionViewer::WriteOutputHeader(OutputDestination& out) {
  return WriteListingLines(ScreenHeaderLines(Record()), WriterTo(out));
}

ResultCode FunctionViewer::WriteOutputTitle(OutputDestination& out) {
  return WriteSourceSection("MINIMIZED FUNCTION SOURCE", Record().header_line,
                            (output_items_ & kOutputItemSource) != 0, WriterTo(out));
}

ResultCode FunctionViewer::WriteListingBody(OutputDestination& out) {
  const ListingLineWriter write = WriterTo(out);
  ResultCode result = kOk;
  // The table item brings two sections, the frequencies and the fit figures. Each later section is
  // written only while result is kOk, so the first failure ends the listing and is the code
  // returned.
  if ((output_items_ & kOutputItemTable) != 0) result = WriteFrequencyTable(write);
  if (result == kOk && (output_items_ & kOutputItemTable) != 0) {
    std::vector<std::string> fit = FitTableLines(Record(), data_.configurations);
    fit.emplace_back();
    result = WriteListingLines(fit, write);
  }
  // HasCaseIds() is asked here as well, since WriteCaseIds builds its chains from headers_, which
  // is empty without CaseIDs.
  if (result == kOk && (output_items_ & kOutputItemCaseIds) != 0 && HasCaseIds()) {
    result = WriteCaseIds(write);
  }
  return result;
}

ResultCode FunctionViewer::WriteFrequencyTable(const ListingLineWriter& write) const {
  std::vector<std::string> lines = {"MINIMIZED FUNCTION SUMMARY", "",
                                    " " + cp437::ToUpper(kViewerStatusText), "",
                                    "   Variable Names by Column"};
  for (int i = 1; i <= N(); ++i) {
    // The names form a staircase: name i follows 2 + i spaces, so the first begins at column 4 and
    // the third at column 6, the columns their conditions have in the term lines below.
    lines.push_back(std::string(static_cast<std::size_t>(2 + i), ' ') +
                    Record().variable_names[static_cast<std::size_t>(i - 1)]);
  }
  // The frame as the viewer draws it, whatever covers the screen while the listing is written.
  Screen frame;
  PaintFrame(frame);
  // The frame gives the rows down to 8 and from 18 on; the screen's list area between them is left
  // out. In its place come all the terms, including those scrolled out of view.
  for (int row = kEditorBoxTop; row <= 8; ++row) lines.push_back(ToPlainText(frame.ReadRow(row)));
  for (const ViewerRow& row : GetRows()) {
    lines.push_back(FrequencyTableLine(*row.term, row.checked, figures_.terms[row.index]));
  }
  // These rows include the Checked line as last recomputed, so check marks changed since then show
  // in the term lines but not in that total.
  for (int row = 18; row <= kEditorBoxBottom; ++row) {
    lines.push_back(ToPlainText(frame.ReadRow(row)));
  }
  lines.emplace_back();
  return WriteListingLines(lines, write);
}

ResultCode FunctionViewer::WriteCaseIds(const ListingLineWriter& write) const {
  ResultCode result = WriteListingLines({"CASEIDS FOR THE MINIMIZED FUNCTION", ""}, write);
  // Terms without a check mark are listed too. The chain is a temporary that lives until the call
  // returns, so the writer must not keep a reference to its blocks.
  for (auto row = GetRows().begin(); result == kOk && row != GetRows().end(); ++row) {
    result = WriteTermCaseIds(*row->term, figures_.terms[row->index], ChainOf(*row).blocks, write);
  }
  return result;
}

void OpenFunctionViewer(Console& console, DataSet& data, EditorSettings settings) {
  // The viewer reads the record already in its initializer list, so a missing truth table has to
  // be caught here.
  if (data.truth_table == nullptr) return;
  FunctionViewer viewer(console, data, std::move(settings));
  viewer.Run();
}

}  // namespace zel
