// The scrolling line-list window that the log, the chart by hand, the viewers and the editors
// derive from: geometry, a scroll bar, the key loop with the common navigation keys and the
// mouse, and the editing operations of editors whose lines are records of their own.
//
// `Line` is how the subclass names one of its lines: an iterator into its container (or any
// copyable handle), with NoLine() standing for "none". The base reaches lines only through
// the subclass's operations.
#pragma once

#include <string>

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

template <class Line>
class ListWindow : public OutputWindow {
 public:
  explicit ListWindow(Console& console) : OutputWindow(console) {}

  // ---- Virtual operations after those of OutputWindow, in this order.
  // The neighbours of a line; NoLine() past either end.
  virtual Line PreviousLine(Line line) = 0;
  virtual Line NextLine(Line line) = 0;
  virtual void EmptyHook() {}
  virtual int WrapWidth() const { return wrap_width_; }
  virtual void DrawFrame() {}
  virtual void DrawLine(Line line, int row) = 0;
  // Draws the rows from `from` down, blanking the rows below the last line.
  virtual void DrawPage(Line from);
  virtual void HideMarker() {}
  // The base shows the scroll bar.
  virtual void ShowMarker() { DrawScrollBar(); }
  // The line hooks of the editing operations; the base has no lines to make. Creating and
  // linking are one step on a standard container: CreateLine links the new line in front of
  // `before` (at the end for NoLine()) and returns it, or NoLine() when it cannot.
  virtual void BlankLine(Line) {}
  virtual Line CreateLine(Line /*before*/) { return NoLine(); }
  // Unlinks and frees the line.
  virtual void DisposeLine(Line) {}
  virtual void AfterKey(KeyCode) {}
  // Every key the loop does not handle itself, with the current line (NoLine() when empty).
  virtual void HandleKey(KeyCode key, Line current) = 0;

  // ---- The line list, supplied by the subclass.
  virtual Line NoLine() = 0;
  virtual Line FirstLine() = 0;  // NoLine() when empty
  virtual Line LastLine() = 0;
  virtual int LineCount() = 0;

  // ---- The window.
  // Shows the window and handles keys until Done; returns the last key, or the key given to
  // EndRun.
  KeyCode Run();
  // Makes the line current, scrolling so that it is visible.
  void GotoLine(Line line);
  // Makes line `number` (1-based) current.
  void GotoLineNumber(int number);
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
  void InsertLine();
  void AppendLine();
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

  // The top line shown, the current line and its number. They live in the window unless the
  // subclass keeps them in its model (the log does): BindPosition points the window there.
  Line TopLine() const { return *top_; }
  Line CurrentLine() const { return *current_; }
  int CurrentLineNumber() const { return *current_number_; }
  void BindPosition(Line& top, Line& current, int& current_number) {
    top_ = &top;
    current_ = &current;
    current_number_ = &current_number;
    position_set_ = true;
  }
  // Sets the top line, the current line and its number together (e.g. a new list).
  void SetPosition(Line top, Line current, int current_number) {
    *top_ = top;
    *current_ = current;
    *current_number_ = current_number;
    position_set_ = true;
  }
  // The last line the window shows from the top line.
  Line LastVisibleLine();
  // Puts the cursor row on the current line (the top line when it is outside the page).
  void PlaceCursorRow();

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
  KeyCode TranslateMouse(KeyCode key);
  bool Navigate(KeyCode key);
  void MoveUp();
  void MoveDown();
  void PageUp();
  void PageDown();
  void ToFirstLine();
  void ToLastLine();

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

  Line own_top_{};
  Line own_current_{};
  int own_current_number_ = 0;
  Line* top_ = &own_top_;
  Line* current_ = &own_current_;
  int* current_number_ = &own_current_number_;
};

// ---- Implementation.

template <class Line>
void ListWindow<Line>::DrawPage(Line from) {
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

template <class Line>
void ListWindow<Line>::DrawScrollBar() {
  if (geometry_.scroll_column <= 0 || geometry_.down_arrow_row <= geometry_.up_arrow_row) return;
  const ScrollBar bar(geometry_.scroll_column, geometry_.up_arrow_row, geometry_.down_arrow_row);
  bar.Draw(GetScreen(), scroll_bar_attribute_, CurrentLineNumber(), LineCount());
}

template <class Line>
Line ListWindow<Line>::LastVisibleLine() {
  Line line = TopLine();
  if (line == NoLine()) return line;
  for (int row = FirstRow(); row < LastRow(); ++row) {
    const Line next = NextLine(line);
    if (next == NoLine()) break;
    line = next;
  }
  return line;
}

template <class Line>
void ListWindow<Line>::PlaceCursorRow() {
  EnsurePosition();
  cursor_row_ = FirstRow();
  if (CurrentLine() == NoLine()) return;
  if (TopLine() == NoLine()) *top_ = CurrentLine();
  Line line = TopLine();
  for (int row = FirstRow(); row <= LastRow() && line != NoLine(); ++row) {
    if (line == CurrentLine()) {
      cursor_row_ = row;
      return;
    }
    line = NextLine(line);
  }
  *top_ = CurrentLine();  // outside the page: show it on top
}

template <class Line>
KeyCode ListWindow<Line>::Run() {
  done_ = false;
  has_result_key_ = false;
  EnsurePosition();
  if (CurrentLine() == NoLine() && FirstLine() != NoLine()) {
    SetPosition(FirstLine(), FirstLine(), 1);
  }
  PlaceCursorRow();
  DrawFrame();
  DrawPage(TopLine());
  ShowMarker();
  Screen& screen = GetScreen();
  screen.SetCursorShape(show_cursor_
                            ? (block_cursor_ ? CursorShape::kBlock : CursorShape::kUnderline)
                            : CursorShape::kHidden);
  KeyCode key = keys::kNone;
  if (pending_key_ != keys::kNone) {
    key = pending_key_;
    pending_key_ = keys::kNone;  // once, not on every later Run
    HandleKey(key, CurrentLine());
  }
  while (!done_) {
    screen.SetCursor(geometry_.origin_column - 1 + cursor_column_, cursor_row_);
    key = GetConsole().ReadKey();
    const KeyCode translated = TranslateMouse(key);
    if (translated == keys::kNone) {
      AfterKey(key);
      continue;
    }
    if (!Navigate(translated)) HandleKey(translated, CurrentLine());
    AfterKey(translated);
  }
  return has_result_key_ ? result_key_ : key;
}

// Left clicks on the scroll bar become movement keys, on a line they make it current (and
// hand on the click key); kNone means the click was dealt with.
template <class Line>
KeyCode ListWindow<Line>::TranslateMouse(KeyCode key) {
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
    *current_number_ += row - cursor_row_;
    *current_ = line;
    cursor_row_ = row;
    ShowMarker();
    return click_key_;
  }
  return key;
}

template <class Line>
bool ListWindow<Line>::Navigate(KeyCode key) {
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
      *current_number_ -= cursor_row_ - FirstRow();
      *current_ = TopLine();
      cursor_row_ = FirstRow();
      break;
    case keys::kCtrlEnd: {
      Line line = CurrentLine();
      for (Line next = NextLine(line); cursor_row_ < LastRow() && next != NoLine();
           next = NextLine(line)) {
        line = next;
        ++cursor_row_;
        ++*current_number_;
      }
      *current_ = line;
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

template <class Line>
void ListWindow<Line>::MoveUp() {
  const Line previous = PreviousLine(CurrentLine());
  if (previous == NoLine()) return;
  *current_ = previous;
  --*current_number_;
  if (cursor_row_ <= FirstRow()) {
    *top_ = previous;
    DrawPage(TopLine());
  } else {
    --cursor_row_;
  }
}

template <class Line>
void ListWindow<Line>::MoveDown() {
  const Line next = NextLine(CurrentLine());
  if (next == NoLine()) return;
  *current_ = next;
  ++*current_number_;
  if (cursor_row_ >= LastRow()) {
    *top_ = NextLine(TopLine());
    DrawPage(TopLine());
  } else {
    ++cursor_row_;
  }
}

template <class Line>
void ListWindow<Line>::PageUp() {
  if (PreviousLine(TopLine()) == NoLine()) {  // first page: to the top visible line
    *current_number_ -= cursor_row_ - FirstRow();
    *current_ = TopLine();
    cursor_row_ = FirstRow();
    return;
  }
  for (int k = 0; k < VisibleRows(); ++k) {
    const Line previous = PreviousLine(TopLine());
    if (previous == NoLine()) break;
    *top_ = previous;
    *current_ = PreviousLine(CurrentLine());
    --*current_number_;
  }
  DrawPage(TopLine());
}

template <class Line>
void ListWindow<Line>::PageDown() {
  Line last_visible = LastVisibleLine();
  if (NextLine(last_visible) == NoLine()) {  // last page: to the last visible line
    while (CurrentLine() != last_visible) {
      *current_ = NextLine(CurrentLine());
      ++*current_number_;
      ++cursor_row_;
    }
    return;
  }
  for (int k = 0; k < VisibleRows(); ++k) {
    const Line next = NextLine(last_visible);
    if (next == NoLine()) break;
    last_visible = next;
    *top_ = NextLine(TopLine());
    *current_ = NextLine(CurrentLine());
    ++*current_number_;
  }
  DrawPage(TopLine());
}

template <class Line>
void ListWindow<Line>::ToFirstLine() {
  SetPosition(FirstLine(), FirstLine(), 1);
  cursor_row_ = FirstRow();
  DrawPage(TopLine());
}

template <class Line>
void ListWindow<Line>::ToLastLine() {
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

template <class Line>
void ListWindow<Line>::GotoLine(Line line) {
  EnsurePosition();
  if (line == NoLine()) return;
  int number = 1;
  for (Line it = FirstLine(); it != NoLine() && it != line; it = NextLine(it)) ++number;
  HideMarker();
  *current_ = line;
  *current_number_ = number;
  const Line old_top = TopLine();
  PlaceCursorRow();
  if (TopLine() != old_top) DrawPage(TopLine());
  ShowMarker();
}

template <class Line>
void ListWindow<Line>::GotoLineNumber(int number) {
  if (number < 1) number = 1;
  Line line = FirstLine();
  for (int k = 1; k < number && line != NoLine(); ++k) {
    const Line next = NextLine(line);
    if (next == NoLine()) break;
    line = next;
  }
  GotoLine(line);
}

template <class Line>
void ListWindow<Line>::SetCharAtCursor(std::string& text, char character) {
  const auto at = static_cast<std::size_t>(cursor_column_ - 1);
  if (at < text.size()) {
    text[at] = character;
  } else {
    text.push_back(character);
  }
  GetScreen().WritePlain(geometry_.origin_column - 1 + cursor_column_, cursor_row_,
                         std::string(1, character));
}

template <class Line>
void ListWindow<Line>::InsertLine() {
  EnsurePosition();
  if (LineCount() == 0 || CurrentLine() == NoLine() || !HasMemoryForLine()) return;
  HideMarker();
  const Line current = CurrentLine();
  const Line line = CreateLine(current);
  if (line == NoLine()) {
    ShowMarker();
    return;
  }
  if (TopLine() == current) *top_ = line;
  *current_ = line;
  DrawPage(TopLine());
  ShowMarker();
}

template <class Line>
void ListWindow<Line>::AppendLine() {
  EnsurePosition();
  if (LineCount() == 0 || CurrentLine() == NoLine() || !HasMemoryForLine()) return;
  HideMarker();
  const Line line = CreateLine(NextLine(CurrentLine()));
  if (line == NoLine()) {
    ShowMarker();
    return;
  }
  *current_ = line;
  ++*current_number_;
  cursor_column_ = 1;
  if (cursor_row_ >= LastRow()) {
    *top_ = NextLine(TopLine());
    DrawPage(TopLine());  // the text area scrolls up one row
  } else {
    ++cursor_row_;
    DrawLine(line, cursor_row_);
  }
  ShowMarker();
}

template <class Line>
void ListWindow<Line>::DeleteLine() {
  EnsurePosition();
  const Line current = CurrentLine();
  if (LineCount() == 0 || current == NoLine()) return;
  if (LineCount() == 1) {
    BlankLine(current);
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
    *current_ = previous;
    if (on_top) *top_ = previous;
    *current_number_ = LineCount() - 1;
    if (cursor_row_ > FirstRow()) --cursor_row_;
  } else {
    *current_ = next;
    if (on_top) *top_ = next;
  }
  DisposeLine(current);
  DrawPage(TopLine());
  ShowMarker();
}

}  // namespace zel
