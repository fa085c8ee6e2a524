// The chart window, stepwise and by hand.
#include "minimize/chart_window.h"

#include <algorithm>
#include <string>
#include <utility>

#include "minimize/all_minima_window.h"
#include "minimize/chart_minimum_cover.h"
#include "minimize/cover_search_window.h"
#include "ui/help_topics.h"
#include "widgets/message_box.h"

namespace zel {
namespace {

// The frame spans these rows; row 1 above it and row 25 below it hold the key hints.
constexpr int kTopLine = 2;
constexpr int kBottomLine = 24;
constexpr int kStateColumn = 62;
constexpr int kLastCellColumn = 78;  // column 79 holds the scroll bar, 80 the frame
// Kept as a char, which may be signed, so the drawing code casts every glyph to uint8_t before
// WriteChar.
constexpr char kCheckMark = static_cast<char>(0xFB);

const char* const kTopHint = "~Alt-A~=Select ALL Primes    ~Alt-R~=Select REMAINING Primes";
const char* const kStepHint =
    "~-~ Show Prior Step  ~+~ Show Next Step  ~F9~ Finish  ~F10~ Continue  ~Esc~ Cancel -->";
// On the bottom frame line, where the counters leave room.
const char* const kMinimumHint = "~Alt-M~=Minimum";
// The 13 visible characters fill columns 45 to 57 and end before the state label at 62.
constexpr int kMinimumHintColumn = 45;
// On the top frame line: the other lines have no room left.
const char* const kAllMinimaHint = "~Alt-L~=All Minima";
// DrawFrame puts a blank in this column, so the hint's text starts one column further right;
// ClickedKey adds 1 for the same reason.
constexpr int kAllMinimaHintColumn = 59;
const char* const kHandHint =
    "Complete Solution:   ~Space Bar~ Adds/Removes Prime   ~F10~ Done   ~Esc~ Cancel";

// Screen columns (from `start`) of each "~name~" of a hint, paired with the key it stands for.
struct HotSpot {
  // Both ends are inclusive.
  int from;
  int to;
  KeyCode key;
};

// The tildes switch highlighting and take no screen column, so names are looked up in the text
// without them. In the top hint, which starts at column 7, "Alt-A" is found at 0 and gives columns
// 7 to 11. The first match of a name counts, and a name that is not found adds no spot.
std::vector<HotSpot> HotSpots(const std::string& hint, int start,
                              const std::vector<std::pair<std::string, KeyCode>>& names) {
  std::vector<HotSpot> spots;
  std::string plain;
  for (char c : hint) {
    if (c != '~') plain += c;
  }
  for (const auto& [name, key] : names) {
    const std::size_t at = plain.find(name);
    if (at == std::string::npos) continue;
    const int from = start + static_cast<int>(at);
    spots.push_back({from, from + static_cast<int>(name.size()) - 1, key});
  }
  return spots;
}

// The name at index n is the left side and the n names before it are the right side: with n = 2
// and the names A, B, Z the text is "Model: Z = A + B".
std::string ModelText(const FunctionRecord& record) {
  std::string text = "Model: " + record.variable_names[record.n] + " = ";
  for (int i = 0; i < record.n; ++i) {
    if (i > 0) text += " + ";
    text += record.variable_names[static_cast<std::size_t>(i)];
  }
  return text;
}

}  // namespace

// Lays out the list for this chart: the number of variables decides how wide the prime text is,
// how many cells fit beside it and how high the header is.
ChartWindow::ChartWindow(Console& console, ExactChart& chart, ChartWindowMode mode,
                         ShowHelpTopic help)
    : ListWindow<std::size_t>(console),
      chart_(chart),
      mode_(mode),
      help_(std::move(help)),
      colours_(ChartColoursFor(console.IsMonochrome())) {
  const int n = Chart().Variables();
  // A cell takes two columns, its character and a blank. With n = 4 the first cell stands at
  // column 10 and (78 - 10) / 2 + 1 = 35 cells fit, the last at column 78. At least one is kept so
  // that paging by cells_ moves forward.
  cells_ = std::max(1, (kLastCellColumn - (6 + n)) / 2 + 1);
  ListGeometry geometry;
  geometry.left = 3;  // column 2 holds "PRIMES", also beside rows the chart does not have
  geometry.right = kLastCellColumn;
  geometry.origin_column = 4;
  geometry.origin_row = kTopLine + 1 + HeaderRows();
  // The first list row lies below the header, so more variables leave fewer rows for primes.
  geometry.top = geometry.origin_row;
  geometry.bottom = kBottomLine - 1;
  geometry.scroll_column = 79;
  geometry.up_arrow_row = geometry.origin_row;
  geometry.down_arrow_row = geometry.bottom;
  geometry.mouse_left = 2;
  geometry.mouse_right = kLastCellColumn;
  geometry.mouse_top = geometry.origin_row;
  geometry.mouse_bottom = geometry.bottom;
  SetGeometry(geometry);
  SetNormalAttribute(colours_.normal);
  SetScrollBarAttribute(colours_.normal);
  // The progress text of the list goes where the state label stands.
  SetProgressPosition(kStateColumn, kBottomLine);
  // Each list line holds a chart row number, which is how DrawLine and HandKey get from a line to
  // its prime.
  for (std::size_t row = 0; row < Chart().Rows().size(); ++row) GetRows().push_back(row);
}

// The column must not lie left of first_column_, as the difference is unsigned. With n = 4 and
// first_column_ = 10, column 12 is drawn at 6 + 4 + 2 * 2 = 14.
int ChartWindow::CellColumn(std::size_t column) const {
  return 6 + Chart().Variables() + 2 * static_cast<int>(column - first_column_);
}

// A cell the prime does not cover gets the default glyph. Otherwise the glyph tells whether the
// cell still counts, judged at the shown step in stepwise mode and by the present state in hand
// mode.
ChartWindow::Glyph ChartWindow::CellGlyph(std::size_t row, std::size_t column) const {
  const PrimeImplicantChart& chart = Chart();
  if (!chart.Covers(row, column)) return {};
  if (mode_ == ChartWindowMode::kStepwise) {
    // Both must hold: a settled prime or a configuration already covered at that step turns the
    // star into a dash.
    if (chart.RowOpenAt(row, shown_step_) && chart.ColumnUncoveredAt(column, shown_step_)) {
      return {'*', true};
    }
    return {'-', false};
  }
  const ChartColumn& c = chart.Columns()[column];
  // A negative step_covered means the rules have not covered the column. A star then marks a
  // configuration no hand-picked prime covers yet, and 'o' one that such a prime covers.
  if (chart.Rows()[row].status == RowStatus::kOpen && c.step_covered < 0) {
    return c.hand_count == 0 ? Glyph{'*', true} : Glyph{'o', true};
  }
  return {'-', false};
}

// Hand mode shows the present status; stepwise mode first asks whether the row was still open at
// the shown step.
ChartWindow::Glyph ChartWindow::RowMark(std::size_t row) const {
  const ChartRow& r = Chart().Rows()[row];
  if (mode_ == ChartWindowMode::kByHand) {
    // Tested before the status, so a prime marked by hand shows its check mark.
    if (r.hand == HandMark::kMarked) return {kCheckMark, true};
    if (r.status == RowStatus::kSelected) return {'S', true};
    if (r.status == RowStatus::kRemoved) return {'X', false};
    return {};
  }
  if (Chart().RowOpenAt(row, shown_step_)) {
    return r.hand == HandMark::kMarked ? Glyph{kCheckMark, true} : Glyph{};
  }
  // The row was settled by the shown step, so its present status tells which way: selected or
  // removed.
  return r.status == RowStatus::kSelected ? Glyph{'S', true} : Glyph{'X', false};
}

// The highlight flag matters beyond the mark itself: DrawFrame uses it to brighten the
// configuration's digits while the column is still uncovered.
ChartWindow::Glyph ChartWindow::ColumnMark(std::size_t column) const {
  const ChartColumn& c = Chart().Columns()[column];
  if (mode_ == ChartWindowMode::kByHand) {
    // The rules come first: 'X' is a column they covered, 'O' one covered by at least one
    // hand-picked prime.
    if (c.step_covered >= 0) return {'X', false};
    if (c.hand_count > 0) return {'O', false};
    return {' ', true};
  }
  if (!Chart().ColumnUncoveredAt(column, shown_step_)) return {'X', false};
  return {' ', true};
}

// The stepwise labels and the "Minimizing" text are all 16 characters wide, so each fully
// overwrites the one before it. In hand mode an unsolved chart has an empty label and DrawFrame
// writes nothing.
std::string ChartWindow::StateLabel() const {
  if (mode_ == ChartWindowMode::kByHand) {
    return Chart().State() == ChartState::kSolved ? "*** Solution ***" : "";
  }
  switch (Chart().State()) {
    case ChartState::kWorking:
      return " < More Steps > ";
    case ChartState::kStuck:
      return "<Finish by Hand>";
    case ChartState::kSolved:
      return "*** Solution ***";
  }
  return "";
}

// Builds one page of the chart as text, from column `first`, for the listing. It asks the same
// glyph methods as the screen, so it follows the current mode and shown step, but it holds all
// primes and not just the visible ones.
std::vector<std::string> ChartWindow::PageText(std::size_t first) const {
  const PrimeImplicantChart& chart = Chart();
  const int n = chart.Variables();
  // The last page may be shorter than cells_ columns.
  const std::size_t last =
      std::min(chart.Columns().size(), first + static_cast<std::size_t>(cells_));
  std::vector<std::string> lines;
  // Rows are the prime's text, its mark and a blank, then a character and a blank per column;
  // the header puts each variable's letter under the marks.
  for (int v = 0; v < n; ++v) {
    std::string line(static_cast<std::size_t>(n), ' ');
    line += chart.Letters()[static_cast<std::size_t>(v)];
    line += ' ';
    for (std::size_t c = first; c < last; ++c) {
      line += chart.Columns()[c].text[static_cast<std::size_t>(v)];
      line += ' ';
    }
    lines.push_back(line);
  }
  std::string marks(static_cast<std::size_t>(n + 2), ' ');
  for (std::size_t c = first; c < last; ++c) {
    marks += ColumnMark(c).character;
    marks += ' ';
  }
  lines.push_back(marks);
  for (std::size_t r = 0; r < chart.Rows().size(); ++r) {
    std::string line = chart.Rows()[r].text;
    line += RowMark(r).character;
    line += ' ';
    for (std::size_t c = first; c < last; ++c) {
      line += CellGlyph(r, c).character;
      line += ' ';
    }
    lines.push_back(line);
  }
  // Trailing blanks go, but a line that becomes empty is kept, so the mark line keeps its place
  // between header and primes.
  for (std::string& line : lines) {
    while (!line.empty() && line.back() == ' ') line.pop_back();
  }
  return lines;
}

// Draws everything except the prime rows and the scroll bar: hints, frame, header, counters and
// state. It reads first_column_ and shown_step_, so it must run again when either changes.
void ChartWindow::DrawFrame() {
  Screen& screen = GetScreen();
  const PrimeImplicantChart& chart = Chart();
  const int n = chart.Variables();
  screen.Fill(1, 1, 80, 1, colours_.normal);
  screen.WriteHighlighted(7, 1, colours_.normal, colours_.bright, kTopHint);
  screen.WriteHighlighted(68, 1, colours_.normal, colours_.bright, "~F1~=Help");
  screen.Box(1, kTopLine, 80, kBottomLine, colours_.normal, BoxStyle::kDouble);
  screen.WriteCentered(1, 80, kTopLine, colours_.normal, " ZEL 3.0 ");
  // Alt-L is ignored for a chart without configurations, so its hint is left out too.
  if (!chart.Columns().empty()) {
    screen.WriteHighlighted(kAllMinimaHintColumn, kTopLine, colours_.normal, colours_.bright,
                            " " + std::string(kAllMinimaHint) + " ");
  }
  // The header: configurations read downwards, one variable per line.
  const int header = kTopLine + 1;
  const std::size_t last =
      std::min(chart.Columns().size(), first_column_ + static_cast<std::size_t>(cells_));
  const int cells_left = 6 + n;
  const int cells_right = last > first_column_ ? CellColumn(last - 1) : cells_left;
  // The title is centered over the visible cells, but over no fewer than 17 columns, so its 16
  // characters fit even above a single configuration.
  screen.WriteCentered(cells_left, std::max(cells_left + 16, cells_right), header, colours_.normal,
                       " CONFIGURATIONS ");
  for (int v = 0; v < n; ++v) {
    const int row = header + 1 + v;
    screen.WriteChar(4 + n, row, colours_.normal,
                     static_cast<std::uint8_t>(chart.Letters()[static_cast<std::size_t>(v)]));
    for (std::size_t c = first_column_; c < last; ++c) {
      const Glyph mark = ColumnMark(c);
      screen.WriteChar(
          CellColumn(c), row, mark.highlight ? colours_.bright : colours_.normal,
          static_cast<std::uint8_t>(chart.Columns()[c].text[static_cast<std::size_t>(v)]));
    }
  }
  const int mark_row = header + 1 + n;
  for (std::size_t c = first_column_; c < last; ++c) {
    const Glyph mark = ColumnMark(c);
    screen.WriteChar(CellColumn(c), mark_row, colours_.normal,
                     static_cast<std::uint8_t>(mark.character));
  }
  // "PRIMES" down the left side of the row area.
  const char* primes = "PRIMES";
  // Stops at the last list row, as a high header can leave fewer than six rows for the word.
  for (int k = 0; k < 6 && Geometry().origin_row + k <= Geometry().bottom; ++k) {
    screen.WriteChar(2, Geometry().origin_row + k, colours_.normal,
                     static_cast<std::uint8_t>(primes[k]));
  }
  // The bottom frame line: the step or the counters (or what the minimum-cover search found),
  // and the state.
  if (!chart_.CoverStatement().empty()) {
    screen.Write(4, kBottomLine, colours_.normal, " " + chart_.CoverStatement() + " ");
  } else if (mode_ == ChartWindowMode::kStepwise) {
    screen.Write(
        4, kBottomLine, colours_.normal,
        " Step " + std::to_string(shown_step_) + " of " + std::to_string(chart.Step()) + " ");
  } else {
    screen.Write(4, kBottomLine, colours_.normal,
                 " Primes In: " + std::to_string(chart.SelectedCount()) +
                     "   Configs Out: " + std::to_string(chart.UncoveredCount()) + " ");
  }
  // The hint gives way to a statement because they would overlap: "Best Cover Found: 282 Primes
  // (At Least 261 Needed)" with its two blanks runs from column 4 to 55, past the hint's start at
  // 45.
  if (chart_.CoverStatement().empty() && MinimumOffered()) {
    screen.WriteHighlighted(kMinimumHintColumn, kBottomLine, colours_.normal, colours_.bright,
                            kMinimumHint);
  }
  const std::string state = StateLabel();
  if (!state.empty()) {
    screen.Write(kStateColumn, kBottomLine,
                 chart.State() == ChartState::kSolved ? colours_.bright : colours_.normal, state);
  }
  screen.Fill(1, 25, 80, 25, colours_.normal);
  screen.WriteHighlighted(3, 25, colours_.normal, colours_.bright,
                          mode_ == ChartWindowMode::kStepwise ? kStepHint : kHandHint);
}

// The bar of the current line colours the prime's text and a mark without highlight; the cells
// keep their own colours so that stars stand out on every row.
void ChartWindow::DrawLine(Line line, int row) {
  Screen& screen = GetScreen();
  const bool current = line == CurrentLine();
  const std::size_t index = *line;
  const Attribute base = current ? colours_.bar : colours_.normal;
  // Clears the whole row first, since the last page may have fewer cells than the page drawn
  // before.
  screen.Fill(3, row, kLastCellColumn, row, colours_.normal);
  const ChartRow& r = Chart().Rows()[index];
  screen.Write(4, row, base, r.text);
  const Glyph mark = RowMark(index);
  screen.WriteChar(4 + Chart().Variables(), row, mark.highlight ? colours_.bright : base,
                   static_cast<std::uint8_t>(mark.character));
  const std::size_t last =
      std::min(Chart().Columns().size(), first_column_ + static_cast<std::size_t>(cells_));
  for (std::size_t c = first_column_; c < last; ++c) {
    const Glyph cell = CellGlyph(index, c);
    screen.WriteChar(CellColumn(c), row, cell.highlight ? colours_.bright : colours_.normal,
                     static_cast<std::uint8_t>(cell.character));
  }
}

void ChartWindow::HideMarker() {}  // ShowMarker redraws the whole window

void ChartWindow::ShowMarker() { Redraw(); }

// Repaints the whole window, because one key can change row marks, column marks and counters
// together.
void ChartWindow::Redraw() {
  PlaceCursorRow();
  DrawFrame();
  DrawPage(TopLine());
  DrawScrollBar();
}

// Moves the visible columns by `by`, negative to the left, in signed arithmetic so that a step
// below 0 can be caught. With 50 columns and 35 cells the first column goes no higher than 15, so
// a page right from 0 stops at 15. When all columns fit, the result is 0.
void ChartWindow::Scroll(long by) {
  const long count = static_cast<long>(Chart().Columns().size());
  long first = static_cast<long>(first_column_) + by;
  first = std::min(first, std::max(0L, count - cells_));
  first = std::max(first, 0L);
  first_column_ = static_cast<std::size_t>(first);
  Redraw();
}

// Turns a click on a hint into the key it names, so that HandleKey treats both alike. Returns
// false, with the key unchanged, when the click hit no hint or the key is not a click.
bool ChartWindow::ClickedKey(KeyCode& key) {
  if (key != keys::kLeftClick) return false;
  const int column = GetConsole().keyboard().MouseColumn();
  const int row = GetConsole().keyboard().MouseRow();
  std::vector<HotSpot> spots;
  if (row == 1) {
    spots = HotSpots(kTopHint, 7, {{"Alt-A", keys::kAltA}, {"Alt-R", keys::kAltR}});
    // F1 has a hint of its own at column 68, so its two characters are compared directly.
    if (column >= 68 && column <= 69) key = keys::kF1;
  } else if (row == kTopLine) {
    spots = HotSpots(kAllMinimaHint, kAllMinimaHintColumn + 1, {{"Alt-L", keys::kAltL}});
  } else if (row == kBottomLine) {
    // The same condition as in DrawFrame: the hint answers clicks only while it is drawn.
    if (chart_.CoverStatement().empty() && MinimumOffered()) {
      spots = HotSpots(kMinimumHint, kMinimumHintColumn, {{"Alt-M", keys::kAltM}});
    }
  } else if (row == 25 && mode_ == ChartWindowMode::kStepwise) {
    spots = HotSpots(kStepHint, 3,
                     {{"-", '-'},
                      {"+", '+'},
                      {"F9", keys::kF9},
                      {"F10", keys::kF10},
                      {"Esc", keys::kEsc},
                      {"-->", keys::kCtrlRight}});
  } else if (row == 25) {
    spots = HotSpots(kHandHint, 3,
                     {{"Space Bar", keys::kSpace}, {"F10", keys::kF10}, {"Esc", keys::kEsc}});
  }
  for (const HotSpot& spot : spots) {
    if (column >= spot.from && column <= spot.to) key = spot.key;
  }
  // A changed key is the sign that a spot was hit.
  return key != keys::kLeftClick;
}

// Clicks are translated first and dropped if they hit nothing. The keys shared by both modes
// follow, and what is left goes to StepwiseKey or HandKey.
void ChartWindow::HandleKey(KeyCode key, Line current) {
  if (key == keys::kLeftClick && !ClickedKey(key)) return;
  switch (key) {
    case keys::kLeft:
      Scroll(-1);
      return;
    case keys::kRight:
      Scroll(1);
      return;
    // The Ctrl arrows move by a full page of cells, the plain arrows by one configuration.
    case keys::kCtrlLeft:
      Scroll(-cells_);
      return;
    case keys::kCtrlRight:
      Scroll(cells_);
      return;
    case keys::kAltS:
      // The dialogs are given the full screen area, and the chart is painted again after them.
      SaveOutputDialog(1, 1, 80, 25);
      Redraw();
      return;
    case keys::kAltP:
      PrintOutputDialog(1, 1, 80, 25);
      Redraw();
      return;
    case keys::kAltM:
      // Checked here as well as for the hint, since the key can be pressed while no hint is shown.
      if (MinimumOffered()) TakeMinimumCover();
      return;
    case keys::kAltL:
      if (!Chart().Columns().empty()) TakeAllMinima();
      return;
    case keys::kF1:
      // The window may be given no help function; F1 then just redraws.
      if (help_) {
        help_(mode_ == ChartWindowMode::kStepwise ? kHelpStepwiseChart : kHelpMinimizeByHand);
      }
      Redraw();
      return;
    default:
      break;
  }
  if (mode_ == ChartWindowMode::kStepwise) {
    StepwiseKey(key);
  } else {
    HandKey(key, current);
  }
}

// Hand mode offers the search while the rules left something to cover. Stepwise mode offers it
// until the chart is solved, and still after that when a cover statement exists, so a search can
// be repeated.
bool ChartWindow::MinimumOffered() const {
  if (Chart().Remaining().None()) return false;  // the rules covered everything
  return mode_ == ChartWindowMode::kByHand || Chart().State() != ChartState::kSolved ||
         !chart_.CoverStatement().empty();
}

// Runs the search on the remaining configurations with its own progress window. The member has the
// name of the free function, so that call needs the zel:: qualifier.
void ChartWindow::TakeMinimumCover() {
  {
    CoverSearchWindow search(GetConsole());
    const ChartCoverOutcome outcome =
        zel::TakeMinimumCover(chart_, kCoverTimeLimit, search.AsPoll());
    if (outcome.found) {
      // Proven is tested first, so a finished proof outranks an interruption, and a time limit is
      // what remains.
      const CoverSearchEnd end = outcome.proven        ? CoverSearchEnd::kProven
                                 : outcome.interrupted ? CoverSearchEnd::kInterrupted
                                                       : CoverSearchEnd::kTimeLimit;
      search.ShowEnd(outcome.primes, outcome.at_least, end);
    }
  }
  Redraw();
}

// Searches for all minimal models and, if the log has room, stores them in the chart and ends the
// run. The search works on a const chart, so giving up before TakeModels changes nothing.
void ChartWindow::TakeAllMinima() {
  ChartModels models;
  {
    // The inner scope destroys the search window before a message box or a redraw follows.
    AllMinimaWindow search(GetConsole());
    models = FindChartModels(Chart(), kModelsAddedAtOnce, kModelsTimeLimit, search.AsPoll());
  }
  if (!models.found) {
    Redraw();
    return;
  }
  const std::string count = std::to_string(models.count);
  const std::string found = models.all_found ? count : "at Least " + count;
  // The first model needs no extra room, so only the others are counted. With 5 models and room
  // for 3, 4 > 3 refuses them and the message names 3 + 1 = 4. A found result has at least one
  // model, so the subtraction cannot wrap.
  if (models.models.size() - 1 > model_room_) {
    // Refused before anything is added: the chart stays as it was.
    ShowMessage(GetConsole(), "Error",
                {" All Minima Found " + found + " Models: the Log Has Room ",
                 " for Only " + std::to_string(model_room_ + 1) + " of Them. Please Delete ",
                 " Functions, or Restart, before Adding Them. "});
    Redraw();
    return;
  }
  // The count can exceed the models kept: of 40 found at most 32 are passed on, and the user is
  // told before they are taken.
  if (models.count > models.models.size()) {
    ShowMessage(GetConsole(), "Warning",
                {" All Minima Found " + found + " Models. ",
                 " The " + std::to_string(models.models.size()) +
                     " with the Fewest Literals Go to the Log. "});
  }
  // Everything read from models must come before this line, as it is moved away here.
  chart_.TakeModels(std::move(models));
  // Each mode needs its own ending key: ShowStep maps Alt-L to kTakeModels, while RunByHand knows
  // only F10 as success.
  EndRun(mode_ == ChartWindowMode::kStepwise ? keys::kAltL : keys::kF10);
}

// Minus and plus only change which step is shown; the ending keys leave Run, and ShowStep
// translates them for ReduceChart.
void ChartWindow::StepwiseKey(KeyCode key) {
  switch (key) {
    case '-':
      if (shown_step_ > 0) {
        --shown_step_;
        Redraw();
      }
      return;
    case '+':
      // Only steps already carried out can be shown; a new one takes F10.
      if (shown_step_ < Chart().Step()) {
        ++shown_step_;
        Redraw();
      }
      return;
    case keys::kAltA:
    case keys::kAltR:
      // The statement belonged to a cover found earlier and would not describe the selection made
      // by this key.
      chart_.SetCoverStatement({});
      EndRun(key);
      return;
    case keys::kF10:
    case keys::kF9:
    case keys::kEsc:
      EndRun(key);
      return;
    default:
      return;
  }
}

// Marks and unmarks primes on the chart itself, so cells, marks and counters follow at the next
// redraw.
void ChartWindow::HandKey(KeyCode key, Line current) {
  PrimeImplicantChart& chart = chart_.Chart();
  switch (key) {
    case keys::kSpace:
    case '+':
    case '-': {
      // An empty list has no current line, and dereferencing it would be invalid.
      if (current == NoLine()) return;
      const ChartRow& row = chart.Rows()[*current];
      // Primes the rules selected or removed are settled and cannot be changed by hand.
      if (row.status != RowStatus::kOpen) return;
      // Space toggles by the present mark, plus only adds and minus only removes.
      const bool add = key == '+' || (key == keys::kSpace && row.hand == HandMark::kNone);
      bool changed = false;
      if (add) {
        changed = chart.AddPrime(*current);
      } else if (key != '+') {
        changed = chart.RemovePrime(*current);
      }
      if (changed) chart_.SetCoverStatement({});  // the user's own choice from now on
      Redraw();
      return;
    }
    case keys::kF10:
      // The run ends only if the chart accepts the choice; otherwise the window stays open for
      // more marks.
      if (chart.FinishByHand()) EndRun(keys::kF10);
      return;
    case keys::kEsc:
      EndRun(keys::kEsc);
      return;
    case keys::kAltA:
      chart_.SetCoverStatement({});
      chart.SelectAllPrimes();
      // Ends as F10 so that RunByHand reports success and the solution is applied.
      EndRun(keys::kF10);
      return;
    case keys::kAltR:
      chart_.SetCoverStatement({});
      chart.SelectRemainingPrimesByHand();
      EndRun(keys::kF10);
      return;
    default:
      return;
  }
}

// Each display opens at the newest step, even if the user had paged back in the one before. Run
// returns the key given to EndRun.
ChartKey ChartWindow::ShowStep(const PrimeImplicantChart& chart) {
  shown_step_ = chart.Step();
  switch (Run()) {
    case keys::kF10:
      return ChartKey::kContinue;
    case keys::kF9:
      return ChartKey::kFinish;
    case keys::kAltA:
      return ChartKey::kSelectAll;
    case keys::kAltR:
      return ChartKey::kSelectRemaining;
    case keys::kAltL:
      return ChartKey::kTakeModels;
    // Esc and any unlisted key cancel.
    default:
      return ChartKey::kCancel;
  }
}

// Refreshes at once because ReduceChart starts the pass right after this call, and the text must
// be visible while it runs.
void ChartWindow::ShowMinimizing() {
  GetScreen().Write(kStateColumn, kBottomLine, colours_.normal, " Minimizing...  ");
  GetConsole().Refresh();
}

// Models taken with Alt-L also end the run with F10, so they count as success here.
ChartKey ChartWindow::RunByHand() {
  mode_ = ChartWindowMode::kByHand;
  return Run() == keys::kF10 ? ChartKey::kContinue : ChartKey::kCancel;
}

// Every write is made only while the code is still kOk, so the first failure stops the output and
// is returned.
ResultCode ChartWindow::WriteListingBody(OutputDestination& out) {
  const FunctionRecord& record = chart_.Function();
  const PrimeImplicantChart& chart = Chart();
  ResultCode code = out.WriteLine("File : " + record.file_name);
  // The model, continued on lines of its own when it is long.
  std::string model = ModelText(record);
  while (code == kOk && model.size() > 79) {
    // Finds the last separator starting at or before position 79, so the line written has at most
    // 79 characters.
    std::size_t cut = model.rfind(" + ", 79);
    // A continuation line starts with a separator of its own, found at position 6. Cutting there
    // would rebuild the same text and the loop would never end.
    if (cut == std::string::npos || cut < 8) cut = 79;
    code = out.WriteLine(model.substr(0, cut));
    // Skips the three characters of the separator, which the new line's prefix writes again.
    model = "       + " + model.substr(std::min(model.size(), cut + 3));
  }
  if (code == kOk) code = out.WriteLine(model);
  if (code == kOk) code = out.WriteLine();
  std::string step_line;
  if (mode_ == ChartWindowMode::kStepwise) {
    if (code == kOk) code = out.WriteLine("PRIME IMPLICANT CHART - ZEL MINIMIZATION");
    step_line = "Step " + std::to_string(shown_step_) + " of " + std::to_string(chart.Step());
    switch (chart.State()) {
      case ChartState::kWorking:
        step_line += "  < More Steps >";
        break;
      case ChartState::kStuck:
        step_line += "  <Finish by Hand>";
        break;
      case ChartState::kSolved:
        step_line += "   *** Solution ***";
        break;
    }
  } else {
    if (code == kOk) code = out.WriteLine("PRIME IMPLICANT CHART -- MINIMIZATION BY HAND");
    if (chart.State() == ChartState::kSolved) step_line = "   *** Solution ***";
    step_line += "   Configs Out: " + std::to_string(chart.UncoveredCount());
  }
  if (code == kOk) code = out.WriteLine(step_line);
  if (code == kOk && !chart_.CoverStatement().empty())
    code = out.WriteLine(chart_.CoverStatement());
  const std::size_t count = chart.Columns().size();
  // At least one page is written, so a chart without configurations still lists its primes.
  for (std::size_t first = 0; code == kOk && first < std::max<std::size_t>(count, 1);
       first += static_cast<std::size_t>(cells_)) {
    const std::size_t last = std::min(count, first + static_cast<std::size_t>(cells_));
    code = out.WriteLine();
    if (code == kOk) {
      // Columns are numbered from 1: 50 configurations at 35 per page give "1 to 35" and "36 to
      // 50".
      code = out.WriteLine("CONFIGURATIONS " + std::to_string(first + 1) + " to " +
                           std::to_string(last));
    }
    // The lines as they stand on the screen: the check mark and national letters of the
    // variables stay, written as UTF-8 like every listing.
    for (const std::string& line : PageText(first)) {
      if (code == kOk) code = out.WriteLine(line);
    }
    if (count == 0) break;
  }
  return code;
}

// Shows the chart between passes through the window, which serves as the step display of
// ReduceChart. On success the solution is applied to the function; on a cancel the chart is
// dropped unapplied.
ResultCode MinimizeWithChartOnScreen(Console& console, FunctionRecord& function,
                                     ReductionOrder order, const ShowHelpTopic& help,
                                     std::unique_ptr<ExactChart>& stuck, std::string* output_name,
                                     std::size_t model_room) {
  auto chart = std::make_unique<ExactChart>(function);
  ResultCode result = kOk;
  {
    // The block destroys the window, which refers to the chart, before the chart is applied or
    // handed over.
    ChartWindow window(console, *chart, ChartWindowMode::kStepwise, help);
    window.ShareOutputName(output_name);
    window.SetModelRoom(model_room);
    result = ReduceChart(chart->Chart(), &window, order);
  }
  if (result == kOk) chart->ApplySolution();
  // Ownership passes to the caller for this result alone, so that MinimizeByHand can go on with
  // the same chart.
  if (result == kChartStuck) stuck = std::move(chart);
  return result;
}

// Finishes a stuck chart by hand and uses it up: `chart` is null afterwards, whether the user
// finished or cancelled. A null chart returns kCancelled without opening a window.
ResultCode MinimizeByHand(Console& console, std::unique_ptr<ExactChart>& chart,
                          const ShowHelpTopic& help, std::string* output_name,
                          std::size_t model_room) {
  if (chart == nullptr) return kCancelled;
  ResultCode result = kCancelled;
  {
    ChartWindow window(console, *chart, ChartWindowMode::kByHand, help);
    window.ShareOutputName(output_name);
    window.SetModelRoom(model_room);
    if (window.RunByHand() == ChartKey::kContinue) result = kOk;
  }
  // The solution must be applied before the reset destroys the chart that holds it.
  if (result == kOk) chart->ApplySolution();
  chart.reset();
  return result;
}

}  // namespace zel
