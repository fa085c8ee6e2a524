// The map window.
#include "editors/function_map_window.h"

#include <algorithm>

#include "editors/editor_listing.h"
#include "editors/function_map_text.h"
#include "editors/output_selection_dialog.h"
#include "model/term_words.h"
#include "system/cp437.h"
#include "ui/help_topics.h"
#include "widgets/widget_colours.h"

namespace zel {
namespace {

// Shows the maps of a function on a full screen and steers them by keys and clicks. Run redraws
// everything before it reads a key, so the key handlers mainly change page_, term_, row_, column_
// and status_ and leave it to the next Draw to show the result. The constructor works out the cell
// geometry once from map_; Draw and Click both use it, which keeps the cell clicked in step with
// the cell drawn. For a listing, output_items_ decides which parts are written.
constexpr int kTitleRow = 1;
constexpr int kLegendRow = 2;
constexpr int kFirstMapRow = 3;
constexpr int kTermRow = 24;
constexpr std::uint8_t kOtherPage = 250;    // a small dot
constexpr std::uint8_t kCurrentPage = 254;  // a small square

// The writer holds a reference to the destination, so it must not be kept longer than `out` lives;
// the callers here use it up within one call.
ListingLineWriter WriterTo(OutputDestination& out) {
  return [&out](std::string_view line) { return out.WriteLine(line); };
}

std::string FunctionTitle(const FunctionRecord& record) {
  if (!record.header_line) return "Function";
  std::string title = (*record.header_line)->text;
  while (!title.empty() && title.front() == ' ') title.erase(title.begin());
  while (!title.empty() && title.back() == ' ') title.pop_back();
  return title;
}

// Index into the colour tables of MapColours: an assumption takes entry 5 whatever its kind, other
// cells the value of their kind. A change to the order of MapCellKind therefore shifts the colours
// too.
int KindIndex(const MapCell& cell) { return cell.assumption ? 5 : static_cast<int>(cell.kind); }

std::string CasesText(std::uint32_t cases) {
  return std::to_string(cases) + (cases == 1 ? " Case" : " Cases");
}

}  // namespace

FunctionMapWindow::FunctionMapWindow(Console& console, DataSet& data, FunctionMapSettings settings)
    : OutputWindow(console),
      data_(data),
      settings_(std::move(settings)),
      map_(*data.truth_table, data.configurations) {
  SetOutputTitle("ZEL 3.0");
  // The parameter was moved from in the initializer list, so the body has to read settings_.
  ShareOutputName(settings_.output_name);
  SetProgressPosition(3, kScreenRows);
  // The row conditions' names stand over their digits; the column conditions' names end
  // where the row names do.
  int names = -1;
  // Starting at -1 takes off the space counted after the last name: names of 1 and 2 characters
  // give -1 + 2 + 3 = 4, the width of both with one space between them. With no row conditions the
  // -1 is lifted to 1 by the max below.
  for (int slot : map_.RowVariables()) {
    names += static_cast<int>(map_.VariableName(slot).size()) + 1;
  }
  int column_names = 0;
  for (int slot : map_.ColumnVariables()) {
    column_names = std::max(column_names, static_cast<int>(map_.VariableName(slot).size()));
  }
  header_width_ = std::max({names, column_names, 1});
  // The names start at column 2 and end at header_width_ + 1, which leaves one blank column before
  // the first cell.
  first_cell_column_ = header_width_ + 3;
  const int room = kScreenColumns - first_cell_column_ + 1;
  // The cells share the room to the right of the names: 71 columns for 16 map columns give 71 / 16
  // = 4, for 32 they give 2. The upper limit keeps small maps compact, the lower one leaves a gap
  // between symbols.
  cell_width_ = std::clamp(room / map_.Columns(), 2, 4);
  // One screen line per column condition, then the line of the row conditions' names, then the
  // cells.
  first_cell_row_ = kFirstMapRow + static_cast<int>(map_.ColumnVariables().size()) + 1;
}

void FunctionMapWindow::Run() {
  Console& console = GetConsole();
  const SavedArea saved = console.screen().SaveAll();
  do {
    Draw();
  } while (HandleKey(console.ReadKey()));
  console.screen().Restore(saved);
}

void FunctionMapWindow::Draw() {
  Screen& screen = GetConsole().screen();
  const MapColours colours = MapColoursFor(GetConsole().IsMonochrome());
  screen.Fill(1, 1, kScreenColumns, kScreenRows, colours.fill);

  // Row 1: the function and, past eight conditions, which map is shown.
  screen.Fill(1, kTitleRow, kScreenColumns, kTitleRow, colours.bar.bar);
  std::string title = " Map of " + FunctionTitle(Record());
  if (map_.PageCount() > 1) title += "   " + map_.PageTitle(page_);
  screen.Write(1, kTitleRow, colours.bar.bar, title.substr(0, 60));
  if (map_.PageCount() > 1) {
    const std::string which =
        "Map " + std::to_string(page_ + 1) + " of " + std::to_string(map_.PageCount()) + " ";
    const int strip = std::min(map_.PageCount(), 16);
    // The text and the strip are set from the right, so that the last mark stands one column
    // before the screen's edge. They are written after the title and replace whatever part of it
    // reaches this far.
    int x = kScreenColumns - strip - static_cast<int>(which.size());
    screen.Write(x, kTitleRow, colours.bar.bar, which);
    x += static_cast<int>(which.size());
    for (int p = 0; p < strip; ++p) {
      // Up to 16 maps have a mark each. With more, a mark stands for several maps: of 32 maps,
      // page_ 5 lights mark 5 * 16 / 32 = 2, as page_ 4 does.
      const bool current = map_.PageCount() <= 16 ? p == page_ : p == page_ * 16 / map_.PageCount();
      screen.WriteChar(x + p, kTitleRow, current ? colours.bar.bar_hot : colours.bar.bar,
                       current ? kCurrentPage : kOtherPage);
    }
  }

  // Row 2: what the symbols mean.
  std::string legend = " 1 0 - C  Outputs     .  Remainder";
  if (map_.TermCount() > 0) legend += "     L  Remainder Used by the Solution";
  screen.Write(1, kLegendRow, colours.fill, legend);

  // The column conditions: a name and its digits per line.
  const auto cell_x = [this](int column) { return first_cell_column_ + column * cell_width_; };
  // The symbol's place within its cell: 0 for a width of 2, 1 for widths of 3 and 4. The column
  // digits use the same offset and so stand over the symbols.
  const int offset = (cell_width_ - 1) / 2;
  const std::vector<int>& columns = map_.ColumnVariables();
  for (std::size_t j = 0; j < columns.size(); ++j) {
    const int y = kFirstMapRow + static_cast<int>(j);
    const std::string& name = map_.VariableName(columns[j]);
    // Right-aligned, so that each name ends at column header_width_ + 1, just before its digits.
    screen.Write(header_width_ + 1 - static_cast<int>(name.size()) + 1, y, colours.fill, name);
    for (int c = 0; c < map_.Columns(); ++c) {
      screen.WriteChar(cell_x(c) + offset, y, colours.labels,
                       static_cast<std::uint8_t>(map_.ColumnLabel(c)[j]));
    }
  }
  // The row conditions' names, then a line per row: its digits under the names, its cells.
  const int names_row = first_cell_row_ - 1;
  // Where each row condition's name begins; the digits of the row labels are written at these
  // columns, so the names and the digits have to be walked in the same order.
  std::vector<int> name_x;
  int x = 2;
  for (int slot : map_.RowVariables()) {
    name_x.push_back(x);
    screen.Write(x, names_row, colours.fill, map_.VariableName(slot));
    x += static_cast<int>(map_.VariableName(slot).size()) + 1;
  }
  for (int r = 0; r < map_.Rows(); ++r) {
    const int y = first_cell_row_ + r;
    const std::string label = map_.RowLabel(r);
    for (std::size_t j = 0; j < label.size(); ++j) {
      screen.WriteChar(name_x[j], y, colours.labels, static_cast<std::uint8_t>(label[j]));
    }
    for (int c = 0; c < map_.Columns(); ++c) {
      const MapCell& cell = map_.Cell(page_, r, c);
      const int kind = KindIndex(cell);
      // term_ is kAllTerms from the start, even for a function without terms, hence the test of
      // TermCount() before Covers is asked.
      Attribute attribute = map_.TermCount() > 0 && map_.Covers(term_, cell.configuration)
                                ? colours.highlighted[static_cast<std::size_t>(kind)]
                                : colours.cell[static_cast<std::size_t>(kind)];
      // The cursor's colour comes last and hides both the kind and the highlight of its cell.
      if (r == row_ && c == column_) attribute = colours.cursor;
      screen.Fill(cell_x(c), y, cell_x(c) + cell_width_ - 1, y, attribute);
      screen.WriteChar(cell_x(c) + offset, y, attribute,
                       static_cast<std::uint8_t>(cell.assumption ? 'L' : cell.symbol));
    }
  }

  // Row 24: the chosen term; row 25: the hint or what the last command showed.
  if (map_.TermCount() > 0) {
    std::string line;
    if (term_ == FunctionMap::kAllTerms) {
      line = " All " + std::to_string(map_.TermCount()) + " Terms";
    } else {
      line = " Term " + std::to_string(term_ + 1) + " of " + std::to_string(map_.TermCount()) +
             ": " + TermExpression(term_) + "  (" + CasesText(map_.TermCases(term_)) + ")";
    }
    screen.Write(1, kTermRow, colours.term, line.substr(0, kScreenColumns));
  }
  screen.Fill(1, kScreenRows, kScreenColumns, kScreenRows, colours.bar.bar);
  const std::string status = status_.empty() ? std::string(kMapStatusText) : status_;
  screen.Write(2, kScreenRows, colours.bar.bar, status.substr(0, kScreenColumns - 2));
}

std::string FunctionMapWindow::TermExpression(int term) const {
  const Term& t = map_.TermAt(term);
  // Only the first n names go to TermWords, as the record's list can be longer than the function
  // has conditions.
  const std::vector<std::string> words =
      TermWords(t.text, std::span<const std::string>(Record().variable_names.data(), Record().n));
  std::string expression;
  for (const std::string& word : words) {
    if (!expression.empty()) expression += ' ';
    expression += word;
  }
  return expression;
}

bool FunctionMapWindow::HandleKey(KeyCode key) {
  // A message lasts for one key: unless the command below sets a new one, the next Draw shows the
  // hint again.
  status_.clear();
  switch (key) {
    case keys::kEsc:
    case keys::kAltX:
      return false;
    case keys::kF1:
      if (settings_.help) settings_.help(kHelpFunctionMap);
      break;
    case keys::kTab:
      ChooseTerm(1);
      break;
    case keys::kShiftTab:
      ChooseTerm(-1);
      break;
    case keys::kPgDn:
      page_ = (page_ + 1) % map_.PageCount();
      break;
    case keys::kPgUp:
      // Adding the count before the subtraction keeps the remainder from going negative: from page
      // 0 of 4, (0 + 4 - 1) % 4 = 3. The cursor keys wrap in the same way, and the cursor and the
      // chosen term stay as they are when the page changes.
      page_ = (page_ + map_.PageCount() - 1) % map_.PageCount();
      break;
    case keys::kUp:
      row_ = (row_ + map_.Rows() - 1) % map_.Rows();
      break;
    case keys::kDown:
      row_ = (row_ + 1) % map_.Rows();
      break;
    case keys::kLeft:
      column_ = (column_ + map_.Columns() - 1) % map_.Columns();
      break;
    case keys::kRight:
      column_ = (column_ + 1) % map_.Columns();
      break;
    case keys::kHome:
      row_ = 0;
      column_ = 0;
      break;
    case keys::kEnter:
      ShowConfiguration();
      break;
    case keys::kLeftClick:
      Click();
      break;
    case keys::kAltS:
      // The status was cleared above but is still on the screen; this draw brings the screen up to
      // date before the dialog is given its rectangle.
      Draw();
      SaveOutputDialog(1, 1, kScreenColumns, kScreenRows);
      break;
    case keys::kAltP:
      Draw();
      PrintOutputDialog(1, 1, kScreenColumns, kScreenRows);
      break;
    default:
      break;
  }
  return true;
}

void FunctionMapWindow::ChooseTerm(int step) {
  const int count = map_.TermCount();
  if (count == 0) return;
  // The choices in order: all terms, then each term.
  const int choice = (term_ + 1 + step + count + 1) % (count + 1);
  term_ = choice - 1;
  ShowTerm();
}

void FunctionMapWindow::ChooseTermAt(int configuration) {
  const int count = map_.TermCount();
  // From all terms the first term covering the cell, else the next one after the chosen term.
  const int start = term_ == FunctionMap::kAllTerms ? 0 : term_ + 1;
  // Repeated clicks on a cell go round the terms that cover it. If terms 0 and 2 of 3 do, the
  // choice runs 0, 2, 0. The chosen term itself is tried last, so it stays when no other term
  // covers the cell.
  for (int k = 0; k < count; ++k) {
    const int t = (start + k) % count;
    if (map_.Covers(t, configuration)) {
      term_ = t;
      return;
    }
  }
}

void FunctionMapWindow::ShowTerm() {
  if (term_ == FunctionMap::kAllTerms) {
    std::string expression;
    for (int t = 0; t < map_.TermCount(); ++t) {
      if (t > 0) expression += " + ";
      expression += TermExpression(t);
    }
    status_ = "All Terms: " + expression;
  } else {
    status_ = TermExpression(term_) + "  (" + CasesText(map_.TermCases(term_)) + ")";
  }
}

void FunctionMapWindow::ShowConfiguration() {
  const MapCell& cell = map_.Cell(page_, row_, column_);
  status_ = "Configuration " + ConfigurationText(cell.configuration, map_.Conditions());
  // A remainder has no cases to count, so its text ends here without the figures by outcome.
  if (cell.kind == MapCellKind::kRemainder) {
    status_ += "  Remainder: No Case";
    if (cell.assumption) status_ += ", Used by the Solution";
    return;
  }
  status_ += "  Output " + std::string(1, cell.symbol) +
             "  Cases by Outcome 0: " + std::to_string(cell.cases[0]) +
             "  1: " + std::to_string(cell.cases[1]) + "  -: " + std::to_string(cell.cases[2]);
}

void FunctionMapWindow::Click() {
  const Keyboard& keyboard = GetConsole().keyboard();
  const int x = keyboard.MouseColumn() - first_cell_column_;
  const int y = keyboard.MouseRow() - first_cell_row_;
  // Clicks outside the cells change nothing. The test has to come before the division below, which
  // would turn a small negative x into column 0.
  if (x < 0 || y < 0 || y >= map_.Rows() || x >= map_.Columns() * cell_width_) return;
  row_ = y;
  column_ = x / cell_width_;
  const int configuration = map_.ConfigurationAt(page_, row_, column_);
  // A cell that no term covers leaves the chosen term alone; only the cursor moves there.
  if (map_.TermCount() > 0 && map_.Covers(FunctionMap::kAllTerms, configuration)) {
    ChooseTermAt(configuration);
  }
  // Shown last, so row 25 gives the configuration, while row 24 names the term just chosen.
  ShowConfiguration();
}

ResultCode FunctionMapWindow::WriteOutputHeader(OutputDestination& out) {
  return WriteListingLines(ScreenHeaderLines(Record()), WriterTo(out));
}

ResultCode FunctionMapWindow::WriteOutputTitle(OutputDestination& out) {
  return WriteSourceSection("FUNCTION SOURCE", Record().header_line,
                            (output_items_ & kOutputItemSource) != 0, WriterTo(out));
}

ResultCode FunctionMapWindow::WriteListingBody(OutputDestination& out) {
  if ((output_items_ & kOutputItemTable) == 0) return kOk;
  std::vector<std::string> lines = FunctionMapText(map_);
  lines.emplace_back();
  return WriteListingLines(lines, WriterTo(out));
}

DialogChoice FunctionMapWindow::ChooseWhatToOutput() {
  // The answer is kept because WriteOutputTitle and WriteListingBody look up in it what to write.
  // The function viewer passes HasCaseIds() where this window passes false.
  output_items_ = OutputSelection(GetConsole(), ListingEditor::kFunctionMap, false);
  return OutputSelectionAnswer(output_items_);
}

void OpenFunctionMap(Console& console, DataSet& data, const FunctionMapSettings& settings) {
  // The constructor dereferences the truth table, so the test must come before the window is made.
  if (data.truth_table == nullptr) return;
  FunctionMapWindow window(console, data, settings);
  window.Run();
}

}  // namespace zel
