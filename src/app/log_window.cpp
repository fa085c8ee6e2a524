// The log window: drawing, the menus, mouse rules and the listing of the log.
#include "app/log_window.h"

#include "app/lock_indicator.h"
#include "app/log_menus.h"
#include "log/log_listing.h"
#include "log/render_function.h"
#include "system/file_services.h"
#include "truthtable/data_file_paths.h"
#include "ui/text_browser.h"

namespace zel {
namespace {

// Draws the log as a framed, scrolling list and turns keys, clicks and menu choices into commands.
// Input arrives in HandleKey, passes through the menu bar and goes to LogCommands, which calls
// back through the LogView methods to move, redraw, save or end the window. The lines and function
// records live in the log shared with the commands, so after a command changes them the page has
// to be drawn again with Redraw. The column and row constants split the screen between marker,
// mark, text and scroll bar.
constexpr int kFrameTop = 2;
constexpr int kFrameBottom = 24;
constexpr int kFirstRow = 3;
constexpr int kLastRow = 23;
constexpr int kMarkerColumn = 2;
constexpr int kMarkColumn = 3;
constexpr int kTextColumn = 4;
constexpr int kLastTextColumn = 78;
constexpr int kScrollColumn = 79;
constexpr int kStatusEnd = 75;      // the bar at column 76 closes the status area
constexpr int kProgressColumn = 4;  // " Saving...   " on row 25
constexpr std::uint8_t kMarkerCharacter = 16;
constexpr std::uint8_t kIntersectionSign = 239;

// The list area starts at the mark column, but its text origin is one column further right. The
// mouse area begins at column 2, so a click on the marker counts as a click on the line. Rows 3 to
// 23 give a page of 21 lines, and the scroll arrows sit on the first and last of them.
ListGeometry LogGeometry() {
  ListGeometry g;
  g.left = kMarkColumn;
  g.top = kFirstRow;
  g.right = kLastTextColumn;
  g.bottom = kLastRow;
  g.origin_column = kTextColumn;
  g.origin_row = kFirstRow;
  g.scroll_column = kScrollColumn;
  g.up_arrow_row = kFirstRow;
  g.down_arrow_row = kLastRow;
  g.mouse_left = kMarkerColumn;
  g.mouse_top = kFirstRow;
  g.mouse_right = kLastTextColumn;
  g.mouse_bottom = kLastRow;
  return g;
}

}  // namespace

ResultCode WriteLogListing(const DisplayLines& lines, OutputDestination& out) {
  ResultCode result = out.WriteLine();
  // The result is tested before each write, so a failed opening line end writes no log lines at
  // all, and an empty log gives just that line end.
  for (auto it = lines.begin(); result == kOk && it != lines.end(); ++it) {
    result = out.WriteLine(LogListingText(*it));
  }
  return result;
}

void PaintMainScreen(Screen& screen, const LogColours& colours) {
  // The bar colour goes down first because PaintMenuBarRow draws on the same row and would be
  // wiped by a later fill.
  screen.Fill(1, 1, kScreenColumns, 1, colours.bar);
  PaintMenuBarRow(screen, colours);
  screen.Fill(1, kFrameTop, kScreenColumns, kFrameBottom, colours.desktop,
              colours.desktop_character);
  screen.Fill(1, kScreenRows, kScreenColumns, kScreenRows, colours.bar);
}

// Members are built in the order the class declares them: colours_ has to precede menus_, which is
// made from it. The commands get this window as their LogView while it is still under
// construction, which works because their constructor only stores the reference.
LogWindow::LogWindow(Console& console, StartupState& state, Log& log, DataSet& data,
                     CommandRunners& runners)
    : ListWindow(console, log.display),
      state_(state),
      log_(log),
      colours_(LogColoursFor(console.IsMonochrome())),
      menus_(MakeLogMenuBar(colours_)),
      commands_(console, state, log, data, runners, *this) {
  SetGeometry(LogGeometry());
  SetNormalAttribute(colours_.normal);
  SetScrollBarAttribute(colours_.scroll_bar);
  SetWrapWidth(kLogWrapWidth);
  SetOutputTitle("ZEL 3.0");
  SetProgressPosition(kProgressColumn, kScreenRows);
}

ResultCode LogWindow::WriteListingBody(OutputDestination& out) {
  return WriteLogListing(log_.display.lines, out);
}

void LogWindow::DrawFrame() {
  Screen& screen = GetScreen();
  screen.Box(1, kFrameTop, kScreenColumns, kFrameBottom, colours_.normal, BoxStyle::kSingle);
}

void LogWindow::DrawLine(LineIterator line, int row) {
  Screen& screen = GetScreen();
  // Blanking from column 2 also removes the marker, so ShowMarker has to follow whenever the
  // current line is redrawn. It also clears rows below the end of a short log, where the line is
  // NoLine.
  screen.Fill(kMarkerColumn, row, kLastTextColumn, row, colours_.normal);
  if (line == NoLine()) return;
  // A line that belongs to no function has index 0 and shows no mark, whatever its mark field
  // holds.
  switch (line->function_index != 0 ? line->mark : kMarkNone) {
    case kMarkIntersection:
      screen.WriteChar(kMarkColumn, row, colours_.bright, kIntersectionSign);
      break;
    case kMarkX:
      screen.WriteChar(kMarkColumn, row, colours_.bright, 'X');
      break;
    case kMarkY:
      screen.WriteChar(kMarkColumn, row, colours_.bright, 'Y');
      break;
    default:
      break;
  }
  const std::string_view text(line->text);
  // The text is cut to columns 4 to 78, which is 75 characters, so a longer line cannot run into
  // the scroll bar.
  screen.Write(kTextColumn, row, line->emphasis != 0 ? colours_.bright : colours_.normal,
               text.substr(0, kLastTextColumn - kTextColumn + 1));
}

void LogWindow::HideMarker() {
  // The blank goes to the cursor row of the moment, so this has to run before the current line
  // moves.
  GetScreen().WriteChar(kMarkerColumn, CursorRow(), colours_.normal, ' ');
}

void LogWindow::ShowMarker() {
  if (CurrentLine() != NoLine()) {
    GetScreen().WriteChar(kMarkerColumn, CursorRow(), colours_.marker, kMarkerCharacter);
  }
  DrawScrollBar();
}

void LogWindow::Redraw() {
  // A command's windows may have drawn anywhere: the whole main screen is drawn again, and
  // row 25 is cleared between commands.
  Screen& screen = GetScreen();
  PaintMenuBarRow(screen, colours_);
  // The idle procedure draws the lock indicators only when the shift state changes.
  state_.last_shift_state = static_cast<std::uint8_t>(~GetConsole().keyboard().ShiftState());
  // The complement differs from the true state in every bit, for example 0xFC against 0x03, so the
  // hook sees a change and draws the indicators over the freshly painted row.
  LockIndicatorHook(GetConsole(), state_);
  screen.Fill(1, kScreenRows, kScreenColumns, kScreenRows, colours_.bar);
  DrawFrame();
  // The cursor row is settled before ShowMarker uses it, and the marker comes after the page
  // because drawing a line blanks its column.
  PlaceCursorRow();
  DrawPage(TopLine());
  ShowMarker();
}

void LogWindow::ShowStatus(std::string_view text) {
  Screen& screen = GetScreen();
  if (text == kLogStatusText) {
    PaintMenuBarRow(screen, colours_);  // back to the bar as it stands at the start
    return;
  }
  // A field dialog's keys stand where the menu titles stood; the menus are closed meanwhile.
  screen.Fill(7, 1, kStatusEnd, 1, colours_.bar);
  screen.WriteHighlighted(7, 1, colours_.bar, colours_.bar_hot, text);
}

void LogWindow::SaveOutput(std::string& file_name) {
  SetOutputName(file_name);
  SaveOutputDialog(1, kFrameTop, kScreenColumns, kFrameBottom);
  file_name = GetOutputName();
}

bool LogWindow::IsDataFile(const std::string& path) {
  // Records are numbered from 1, as index 0 means no function; an empty log skips the loop and
  // answers false.
  for (int i = 1; i <= log_.Count(); ++i) {
    for (const std::string& data_file : DataFilePaths(log_.Record(i))) {
      if (IsSameFile(path, data_file)) return true;
    }
  }
  return false;
}

void LogWindow::PrintOutput() { PrintOutputDialog(1, kFrameTop, kScreenColumns, kFrameBottom); }

void LogWindow::BrowseFile(const std::string& file_name) {
  // BrowseTextFile is given just the window and the box corners, so the name is set on the window
  // beforehand.
  SetOutputName(file_name);
  BrowseTextFile(*this, 3, 4, 75, 21);
}

KeyCode LogWindow::ScrollArrowClick() {
  const int column = GetConsole().keyboard().MouseColumn();
  const int row = GetConsole().keyboard().MouseRow();
  if (column == kScrollColumn) {
    if (row == kFirstRow) return '-';
    if (row == kLastRow) return '+';
  }
  return keys::kNone;
}

void LogWindow::HandleKey(KeyCode key, LineIterator) {
  // A right click on row 3 of column 79 becomes "-", on row 23 "+", and anywhere else no key.
  if (key == keys::kRightClick) key = ScrollArrowClick();
  key = MenuBarCommand(GetConsole(), colours_, menus_, key);
  if (key == keys::kNone) return;
  commands_.Run(key);
}

}  // namespace zel
