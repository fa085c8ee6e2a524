// The scrolling list window that the log, the chart by hand, the viewers and the editors
// derive from: its rows on a std::list, the geometry, a scroll bar, the key loop with the
// common navigation keys and the mouse, and the editing operations of editors.
//
// A line is an iterator into the rows, with NoLine() (the end) standing for "none". The rows
// are the window's own, or a RowList kept elsewhere (the log's display lines), so that the
// top and current lines live with the rows.
#pragma once

#include <list>
#include <string>

#include "model/row_list.h"
#include "system/memory.h"
#include "terminal/console.h"
#include "terminal/key_codes.h"
#include "terminal/screen.h"
#include "ui/output_window.h"
#include "widgets/scroll_bar.h"

namespace zel {

struct ListGeometry {
  // The text area, corners inclusive.
  int left = 1;
  int top = 1;
  int right = kScreenColumns;
  int bottom = kScreenRows;
  // Where line text starts (the first text row is the first list row).
  int origin_column = 1;
  int origin_row = 1;
  // The scroll bar: its column (0 for none) and the rows of its arrows.
  int scroll_column = 0;
  int up_arrow_row = 0;
  int down_arrow_row = 0;
  // A left click in here makes the clicked line current.
  int mouse_left = 1;
  int mouse_top = 1;
  int mouse_right = 0;
  int mouse_bottom = 0;
};

template <class Row>
class ListWindow : public OutputWindow {
 public:
  using Rows = std::list<Row>;
  using Line = typename Rows::iterator;

  // A window over rows of its own (Rows() fills them).
  explicit ListWindow(Console& console) : OutputWindow(console) {}
  // A window over `list`, whose top line, current line and number it moves.
  ListWindow(Console& console, RowList<Row>& list)
      : OutputWindow(console), list_(&list), position_set_(true) {}

  // ---- Virtual operations after those of OutputWindow, in this order.
  virtual void EmptyHook() {}
  virtual int WrapWidth() const { return wrap_width_; }
  virtual void DrawFrame() {}
  virtual void DrawLine(Line line, int row) = 0;
  // Draws the rows from `from` down, blanking the rows below the last line.
  virtual void DrawPage(Line from);
  virtual void HideMarker() {}
  // The base shows the scroll bar.
  virtual void ShowMarker() { DrawScrollBar(); }
  // The row InsertLine and AppendLine link in.
  virtual Row NewRow() { return Row{}; }
  // What DeleteLine does to the only row.
  virtual void BlankRow(Row& row) { row = Row{}; }
  virtual void AfterKey(KeyCode) {}
  // Every key the loop does not handle itself, with the current line (NoLine() when empty).
  virtual void HandleKey(KeyCode key, Line current) = 0;

  // ---- The rows.
  Rows& GetRows() { return list_->lines; }
  const Rows& GetRows() const { return list_->lines; }
  // The neighbours of a line; NoLine() past either end.
  Line PreviousLine(Line line) {
    return line == NoLine() || line == FirstLine() ? NoLine() : std::prev(line);
  }
  Line NextLine(Line line) { return line == NoLine() ? line : std::next(line); }
  Line NoLine() { return GetRows().end(); }
  Line FirstLine() { return GetRows().begin(); }  // NoLine() when empty
  Line LastLine() { return GetRows().empty() ? NoLine() : std::prev(GetRows().end()); }
  int LineCount() const { return list_->Count(); }

  // ---- The window.
  // Shows the window and handles keys until Done; returns the last key, or the key given to
  // EndRun.
  KeyCode Run();
  // Run in two parts, for a caller that owns the loop (tests): Open shows the window and
  // handles the pending key (returned; kNone when there is none), PressKey handles one key
  // as the loop does.
  KeyCode Open();
  void PressKey(KeyCode key);
  // Makes the line current, scrolling so that it is visible.
  void GotoLine(Line line);
  // Makes line `number` (1-based) current.
  void GotoLineNumber(int number);
  // The first or the last line current, on its page (Ctrl-PgUp, Ctrl-PgDn).
  void ToFirstLine();
  void ToLastLine();
  void SetDone(bool done = true) { done_ = done; }
  // Ends the key loop after the current key; Run then returns `result` (an editor's answer).
  void EndRun(KeyCode result) {
    done_ = true;
    result_key_ = result;
    has_result_key_ = true;
  }
  bool Done() const { return done_; }

  // Editing operations (editors whose lines are records of their own).
  void SetCharAtCursor(std::string& text, char character);
  void CursorLeft() {
    if (cursor_column_ > 1) --cursor_column_;
  }
  void CursorRight() {
    if (cursor_column_ < WrapWidth()) ++cursor_column_;
  }
  // A new row in front of the current one / after it; nothing when the list is empty or
  // memory is short of the reserve.
  void InsertLine();
  void AppendLine();
  // Unlinks and frees the current row; the only row is blanked instead.
  void DeleteLine();

  // ---- Fields.
  void SetGeometry(const ListGeometry& geometry) { geometry_ = geometry; }
  const ListGeometry& Geometry() const { return geometry_; }
  int VisibleRows() const { return geometry_.bottom - geometry_.origin_row + 1; }
  int VisibleColumns() const { return geometry_.right - geometry_.origin_column + 1; }
  void SetWrapWidth(int width) { wrap_width_ = width; }
  int CursorColumn() const { return cursor_column_; }
  void SetCursorColumn(int column) { cursor_column_ = column; }
  int HomeColumn() const { return home_column_; }
  void SetHomeColumn(int column) { home_column_ = column; }
  std::size_t MemoryReserve() const { return memory_reserve_; }
  void SetPendingKey(KeyCode key) { pending_key_ = key; }
  void SetClickKey(KeyCode key) { click_key_ = key; }
  int CursorRow() const { return cursor_row_; }
  Attribute NormalAttribute() const { return normal_attribute_; }
  void SetNormalAttribute(Attribute attribute) { normal_attribute_ = attribute; }
  void SetScrollBarAttribute(Attribute attribute) { scroll_bar_attribute_ = attribute; }
  void SetShowCursor(bool show) { show_cursor_ = show; }
  void SetBlockCursor(bool block) { block_cursor_ = block; }
  void SetMouseOn(bool on) { mouse_on_ = on; }

  // The top line shown, the current line and its number.
  Line TopLine() const { return list_->top; }
  Line CurrentLine() const { return list_->current; }
  int CurrentLineNumber() const { return list_->current_number; }
  // Sets the top line, the current line and its number together (e.g. a new list).
  void SetPosition(Line top, Line current, int current_number) {
    list_->top = top;
    list_->current = current;
    list_->current_number = current_number;
    position_set_ = true;
  }
  // The last line the window shows from the top line.
  Line LastVisibleLine();
  // Puts the cursor row on the current line (the top line when it is outside the page).
  void PlaceCursorRow();
  // The frame, the page and the marker again, after the cursor row is placed.
  void DrawWindow();

 protected:
  Screen& GetScreen() { return GetConsole().screen(); }
  void DrawScrollBar();

 private:
  int FirstRow() const { return geometry_.origin_row; }
  int LastRow() const { return geometry_.bottom; }
  bool HasMemoryForLine() const { return FreeMemory() > memory_reserve_; }
  // A window that was given no position starts on its first line.
  void EnsurePosition() {
    if (!position_set_) SetPosition(FirstLine(), FirstLine(), FirstLine() == NoLine() ? 0 : 1);
  }
  void PlaceScreenCursor() {
    GetScreen().SetCursor(geometry_.origin_column - 1 + cursor_column_, cursor_row_);
  }
  KeyCode TranslateMouse(KeyCode key);
  bool Navigate(KeyCode key);
  void MoveUp();
  void MoveDown();
  void PageUp();
  void PageDown();
  Line& Top() { return list_->top; }
  Line& Current() { return list_->current; }
  int& Number() { return list_->current_number; }

  RowList<Row> own_list_;
  RowList<Row>* list_ = &own_list_;
  ListGeometry geometry_;
  int wrap_width_ = 74;
  int cursor_column_ = 1;
  int home_column_ = 1;
  std::size_t memory_reserve_ = kMemoryReserve;
  KeyCode pending_key_ = keys::kNone;
  KeyCode click_key_ = keys::kNone;
  int cursor_row_ = 1;
  Attribute normal_attribute_ = 0x07;
  Attribute scroll_bar_attribute_ = 0x70;
  bool show_cursor_ = false;
  bool block_cursor_ = false;
  bool mouse_on_ = true;
  bool done_ = false;
  KeyCode result_key_ = keys::kNone;
  bool has_result_key_ = false;
  bool position_set_ = false;
};

// ---- Implementation.

template <class Row>
void ListWindow<Row>::DrawPage(Line from) {
  Line line = from;
  for (int row = FirstRow(); row <= LastRow(); ++row) {
    if (line != NoLine()) {
      DrawLine(line, row);
      line = NextLine(line);
    } else {
      GetScreen().Fill(geometry_.left, row, geometry_.right, row, normal_attribute_);
    }
  }
}

template <class Row>
void ListWindow<Row>::DrawScrollBar() {
  if (geometry_.scroll_column <= 0 || geometry_.down_arrow_row <= geometry_.up_arrow_row) return;
  const ScrollBar bar(geometry_.scroll_column, geometry_.up_arrow_row, geometry_.down_arrow_row);
  bar.Draw(GetScreen(), scroll_bar_attribute_, CurrentLineNumber(), LineCount());
}

template <class Row>
typename ListWindow<Row>::Line ListWindow<Row>::LastVisibleLine() {
  Line line = TopLine();
  if (line == NoLine()) return line;
  for (int row = FirstRow(); row < LastRow(); ++row) {
    const Line next = NextLine(line);
    if (next == NoLine()) break;
    line = next;
  }
  return line;
}

template <class Row>
void ListWindow<Row>::DrawWindow() {
  PlaceCursorRow();
  DrawFrame();
  DrawPage(TopLine());
  ShowMarker();
}

template <class Row>
void ListWindow<Row>::PlaceCursorRow() {
  EnsurePosition();
  cursor_row_ = FirstRow();
  if (CurrentLine() == NoLine()) return;
  if (TopLine() == NoLine()) Top() = CurrentLine();
  Line line = TopLine();
  for (int row = FirstRow(); row <= LastRow() && line != NoLine(); ++row) {
    if (line == CurrentLine()) {
      cursor_row_ = row;
      return;
    }
    line = NextLine(line);
  }
  Top() = CurrentLine();  // outside the page: show it on top
}

template <class Row>
KeyCode ListWindow<Row>::Run() {
  KeyCode key = Open();
  while (!done_) {
    key = GetConsole().ReadKey();
    PressKey(key);
  }
  return has_result_key_ ? result_key_ : key;
}

template <class Row>
KeyCode ListWindow<Row>::Open() {
  done_ = false;
  has_result_key_ = false;
  EnsurePosition();
  if (CurrentLine() == NoLine() && FirstLine() != NoLine()) {
    SetPosition(FirstLine(), FirstLine(), 1);
  }
  DrawWindow();
  GetScreen().SetCursorShape(show_cursor_
                                 ? (block_cursor_ ? CursorShape::kBlock : CursorShape::kUnderline)
                                 : CursorShape::kHidden);
  const KeyCode key = pending_key_;
  if (key != keys::kNone) {
    pending_key_ = keys::kNone;  // once, not on every later Run
    HandleKey(key, CurrentLine());
  }
  if (!done_) PlaceScreenCursor();
  return key;
}

template <class Row>
void ListWindow<Row>::PressKey(KeyCode key) {
  const KeyCode translated = TranslateMouse(key);
  if (translated == keys::kNone) {
    AfterKey(key);
  } else {
    if (!Navigate(translated)) HandleKey(translated, CurrentLine());
    AfterKey(translated);
  }
  if (!done_) PlaceScreenCursor();
}

// Left clicks on the scroll bar become movement keys, on a line they make it current (and
// hand on the click key); kNone means the click was dealt with.
template <class Row>
KeyCode ListWindow<Row>::TranslateMouse(KeyCode key) {
  if (key == keys::kWheelUp) return keys::kUp;
  if (key == keys::kWheelDown) return keys::kDown;
  if (key != keys::kLeftClick) return key;
  const int column = GetConsole().keyboard().MouseColumn();
  const int row = GetConsole().keyboard().MouseRow();
  const ListGeometry& g = geometry_;
  if (g.scroll_column > 0 && g.down_arrow_row > g.up_arrow_row) {
    const ScrollBar bar(g.scroll_column, g.up_arrow_row, g.down_arrow_row);
    if (bar.Contains(column, row)) {
      int line = 0;
      const KeyCode movement = bar.Click(column, row, LineCount(), line);
      if (movement != keys::kNone) return movement;
      if (line > 0 && LineCount() > 0) GotoLineNumber(line);  // the same share of the list
      return keys::kNone;
    }
  }
  if (column >= g.mouse_left && column <= g.mouse_right && row >= g.mouse_top &&
      row <= g.mouse_bottom) {
    if (row < FirstRow() || row > LastRow() || TopLine() == NoLine()) return keys::kNone;
    Line line = TopLine();
    for (int r = FirstRow(); r < row && line != NoLine(); ++r) line = NextLine(line);
    if (line == NoLine()) return keys::kNone;  // below the last line
    HideMarker();
    Number() += row - cursor_row_;
    Current() = line;
    cursor_row_ = row;
    ShowMarker();
    return click_key_;
  }
  return key;
}

template <class Row>
bool ListWindow<Row>::Navigate(KeyCode key) {
  switch (key) {
    case keys::kHome:
      cursor_column_ = home_column_;
      return true;
    case keys::kEnd:
      cursor_column_ = WrapWidth();
      return true;
    case keys::kUp:
    case keys::kDown:
    case keys::kPgUp:
    case keys::kPgDn:
    case keys::kCtrlHome:
    case keys::kCtrlEnd:
    case keys::kCtrlPgUp:
    case keys::kCtrlPgDn:
      break;
    default:
      return false;
  }
  if (CurrentLine() == NoLine()) return true;
  HideMarker();
  switch (key) {
    case keys::kUp:
      MoveUp();
      break;
    case keys::kDown:
      MoveDown();
      break;
    case keys::kPgUp:
      PageUp();
      break;
    case keys::kPgDn:
      PageDown();
      break;
    case keys::kCtrlHome:
      Number() -= cursor_row_ - FirstRow();
      Current() = TopLine();
      cursor_row_ = FirstRow();
      break;
    case keys::kCtrlEnd: {
      Line line = CurrentLine();
      for (Line next = NextLine(line); cursor_row_ < LastRow() && next != NoLine();
           next = NextLine(line)) {
        line = next;
        ++cursor_row_;
        ++Number();
      }
      Current() = line;
      break;
    }
    case keys::kCtrlPgUp:
      ToFirstLine();
      break;
    case keys::kCtrlPgDn:
      ToLastLine();
      break;
    default:
      break;
  }
  ShowMarker();
  return true;
}

template <class Row>
void ListWindow<Row>::MoveUp() {
  const Line previous = PreviousLine(CurrentLine());
  if (previous == NoLine()) return;
  Current() = previous;
  --Number();
  if (cursor_row_ <= FirstRow()) {
    Top() = previous;
    DrawPage(TopLine());
  } else {
    --cursor_row_;
  }
}

template <class Row>
void ListWindow<Row>::MoveDown() {
  const Line next = NextLine(CurrentLine());
  if (next == NoLine()) return;
  Current() = next;
  ++Number();
  if (cursor_row_ >= LastRow()) {
    Top() = NextLine(TopLine());
    DrawPage(TopLine());
  } else {
    ++cursor_row_;
  }
}

template <class Row>
void ListWindow<Row>::PageUp() {
  if (PreviousLine(TopLine()) == NoLine()) {  // first page: to the top visible line
    Number() -= cursor_row_ - FirstRow();
    Current() = TopLine();
    cursor_row_ = FirstRow();
    return;
  }
  for (int k = 0; k < VisibleRows(); ++k) {
    const Line previous = PreviousLine(TopLine());
    if (previous == NoLine()) break;
    Top() = previous;
    Current() = PreviousLine(CurrentLine());
    --Number();
  }
  DrawPage(TopLine());
}

template <class Row>
void ListWindow<Row>::PageDown() {
  Line last_visible = LastVisibleLine();
  if (NextLine(last_visible) == NoLine()) {  // last page: to the last visible line
    while (CurrentLine() != last_visible) {
      Current() = NextLine(CurrentLine());
      ++Number();
      ++cursor_row_;
    }
    return;
  }
  for (int k = 0; k < VisibleRows(); ++k) {
    const Line next = NextLine(last_visible);
    if (next == NoLine()) break;
    last_visible = next;
    Top() = NextLine(TopLine());
    Current() = NextLine(CurrentLine());
    ++Number();
  }
  DrawPage(TopLine());
}

template <class Row>
void ListWindow<Row>::ToFirstLine() {
  SetPosition(FirstLine(), FirstLine(), 1);
  cursor_row_ = FirstRow();
  DrawPage(TopLine());
}

template <class Row>
void ListWindow<Row>::ToLastLine() {
  Line top = LastLine();
  int row = FirstRow();
  for (; row < LastRow(); ++row) {
    const Line previous = PreviousLine(top);
    if (previous == NoLine()) break;
    top = previous;
  }
  SetPosition(top, LastLine(), LineCount());
  cursor_row_ = row;
  DrawPage(TopLine());
}

template <class Row>
void ListWindow<Row>::GotoLine(Line line) {
  EnsurePosition();
  if (line == NoLine()) return;
  int number = 1;
  for (Line it = FirstLine(); it != NoLine() && it != line; it = NextLine(it)) ++number;
  HideMarker();
  Current() = line;
  Number() = number;
  const Line old_top = TopLine();
  PlaceCursorRow();
  if (TopLine() != old_top) DrawPage(TopLine());
  ShowMarker();
}

template <class Row>
void ListWindow<Row>::GotoLineNumber(int number) {
  if (number < 1) number = 1;
  Line line = FirstLine();
  for (int k = 1; k < number && line != NoLine(); ++k) {
    const Line next = NextLine(line);
    if (next == NoLine()) break;
    line = next;
  }
  GotoLine(line);
}

template <class Row>
void ListWindow<Row>::SetCharAtCursor(std::string& text, char character) {
  const auto at = static_cast<std::size_t>(cursor_column_ - 1);
  if (at < text.size()) {
    text[at] = character;
  } else {
    text.push_back(character);
  }
  GetScreen().WritePlain(geometry_.origin_column - 1 + cursor_column_, cursor_row_,
                         std::string(1, character));
}

template <class Row>
void ListWindow<Row>::InsertLine() {
  EnsurePosition();
  if (LineCount() == 0 || CurrentLine() == NoLine() || !HasMemoryForLine()) return;
  HideMarker();
  const Line current = CurrentLine();
  const Line line = GetRows().insert(current, NewRow());
  if (TopLine() == current) Top() = line;
  Current() = line;
  DrawPage(TopLine());
  ShowMarker();
}

template <class Row>
void ListWindow<Row>::AppendLine() {
  EnsurePosition();
  if (LineCount() == 0 || CurrentLine() == NoLine() || !HasMemoryForLine()) return;
  HideMarker();
  const Line line = GetRows().insert(NextLine(CurrentLine()), NewRow());
  Current() = line;
  ++Number();
  cursor_column_ = 1;
  if (cursor_row_ >= LastRow()) {
    Top() = NextLine(TopLine());
    DrawPage(TopLine());  // the text area scrolls up one row
  } else {
    ++cursor_row_;
    DrawLine(line, cursor_row_);
  }
  ShowMarker();
}

template <class Row>
void ListWindow<Row>::DeleteLine() {
  EnsurePosition();
  const Line current = CurrentLine();
  if (LineCount() == 0 || current == NoLine()) return;
  if (LineCount() == 1) {
    BlankRow(*current);
    DrawPage(TopLine());
    ShowMarker();
    return;
  }
  HideMarker();
  const Line previous = PreviousLine(current);
  const Line next = NextLine(current);
  const bool on_top = TopLine() == current;
  if (previous == NoLine()) {  // the first line
    SetPosition(next, next, 1);
    cursor_row_ = FirstRow();
  } else if (next == NoLine()) {  // the last line
    Current() = previous;
    if (on_top) Top() = previous;
    Number() = LineCount() - 1;
    if (cursor_row_ > FirstRow()) --cursor_row_;
  } else {
    Current() = next;
    if (on_top) Top() = next;
  }
  GetRows().erase(current);
  DrawPage(TopLine());
  ShowMarker();
}

}  // namespace zel
