// A dialog form with controls in Tab order.
#include "widgets/dialog_form.h"

#include <algorithm>

#include "widgets/widget_drawing.h"

namespace zel {

// Runs a modal dialog over the screen. Run saves what it will cover, then repeats draw, read and
// handle until End sets done_, and finally restores the screen and returns the result. HandleKey
// offers a key to the form and the controls in a fixed order, and HandleMouse finds the control
// under a click. Focus moves go through SetFocus, which raises a flag so that Run updates the hint
// after the key has been handled.
DialogForm::DialogForm(int left, int top, int right, int bottom, std::string title)
    : left_(left), top_(top), right_(right), bottom_(bottom), title_(std::move(title)) {}

int DialogForm::IndexOf(const DialogControl& control) const {
  for (int i = 0; i < ControlCount(); ++i)
    if (controls_[i].get() == &control) return i;
  return -1;
}

void DialogForm::SetFocus(int index) {
  // A bad index or a control that takes no focus, such as a static text, leaves the focus where it
  // is.
  if (index < 0 || index >= ControlCount() || !controls_[index]->CanFocus()) return;
  if (index == focus_) return;
  focus_ = index;
  controls_[focus_]->OnFocus();
  focus_changed_ = true;
}

// The search wraps round: with 4 controls and the focus on index 3, the first one tried is (3 + 1)
// % 4 = 0. The last step comes back to the start, so a sole focusable control keeps the focus.
void DialogForm::FocusNext() {
  for (int step = 1; step <= ControlCount(); ++step) {
    const int index = (focus_ + step) % ControlCount();
    if (controls_[index]->CanFocus()) {
      SetFocus(index);
      return;
    }
  }
}

void DialogForm::FocusPrior() {
  for (int step = 1; step <= ControlCount(); ++step) {
    // Twice the count is added because step can reach the full count, and % of a negative number
    // would give a negative index. From index 0 of 4 the first try is (0 - 1 + 8) % 4 = 3.
    const int index = (focus_ - step + 2 * ControlCount()) % ControlCount();
    if (controls_[index]->CanFocus()) {
      SetFocus(index);
      return;
    }
  }
}

DialogContext DialogForm::Context() const {
  DialogContext context;
  // The frame stands at form column 0: with left_ at 21, a control at column 4 is drawn at screen
  // column 25.
  context.origin_column = left_;
  context.origin_row = top_;
  context.colours = &colours_;
  context.insert_mode = insert_mode_;
  return context;
}

void DialogForm::End(int result) {
  done_ = true;
  result_ = result;
}

void DialogForm::Draw(Screen& screen) {
  if (draw_window_) DrawWindow(screen, left_, top_, right_, bottom_, colours_, title_);
  const DialogContext context = Context();
  for (int i = 0; i < ControlCount(); ++i) controls_[i]->Draw(screen, context, i == focus_);
}

void DialogForm::ShowHint(Screen& screen) {
  // With no hint column set, the form leaves row 25 alone.
  if (hint_column_ <= 0) return;
  screen.Fill(1, kScreenRows, kScreenColumns, kScreenRows, colours_.hint);
  if (ControlCount() > 0)
    screen.WriteHighlighted(hint_column_, kScreenRows, colours_.hint, colours_.hint_highlight,
                            controls_[focus_]->Hint());
}

void DialogForm::PlaceCursor(Screen& screen) {
  int column = 0, row = 0;
  if (ControlCount() > 0 && controls_[focus_]->CursorAt(Context(), column, row)) {
    screen.SetCursor(column, row);
    screen.SetCursorShape(insert_mode_ ? CursorShape::kUnderline : CursorShape::kBlock);
  } else {
    screen.SetCursorShape(CursorShape::kHidden);
  }
}

void DialogForm::FocusChanged() {
  // Cleared before the hook runs, so a focus change made by the hook is still noted.
  focus_changed_ = false;
  if (console_ != nullptr) ShowHint(console_->screen());
  if (focus_hook_) focus_hook_(*this);
}

int DialogForm::Run(Console& console) {
  Screen& screen = console.screen();
  if (!has_colours_) colours_ = DialogColours(console.IsMonochrome());
  console_ = &console;
  const SavedArea status_row = screen.Save(1, kScreenRows, kScreenColumns, kScreenRows);
  const int cursor_column = screen.CursorColumn();
  const int cursor_row = screen.CursorRow();
  const CursorShape cursor_shape = screen.GetCursorShape();
  // Must come before the first Draw. MoveWindow replaces this area as the window moves, so it
  // belongs to the window's current place.
  under_window_ = SaveWindowArea(screen, left_, top_, right_, bottom_);
  done_ = false;
  clicked_ = false;
  result_ = escape_result_;

  if (ControlCount() > 0) {
    // The focus may be left from an earlier run or fall on a control that cannot take it; both are
    // settled before the loop indexes controls_.
    focus_ = std::clamp(focus_, 0, ControlCount() - 1);
    if (!controls_[focus_]->CanFocus()) FocusNext();
    controls_[focus_]->OnFocus();
  }
  FocusChanged();
  while (!done_) {
    Draw(screen);
    // Runs after the controls, so what the hook draws stays on top.
    if (draw_hook_) draw_hook_(*this, screen);
    PlaceCursor(screen);
    KeyCode key = console.ReadKey();
    // A translation can swallow a key by returning kNone.
    if (translation_) key = translation_(*this, key);
    if (key != keys::kNone) HandleKey(key);
    if (focus_changed_ && !done_) FocusChanged();
  }
  focus_changed_ = false;

  screen.Restore(under_window_);
  screen.Restore(status_row);
  screen.SetCursor(cursor_column, cursor_row);
  screen.SetCursorShape(cursor_shape);
  // Mouse handling and MoveWindow need the console, so they work only while Run is active.
  console_ = nullptr;
  return result_;
}

void DialogForm::Press(DialogControl& control) { End(control.Result()); }

void DialogForm::HandleKey(KeyCode key) {
  if (key == keys::kLeftClick || key == keys::kRightClick || key == keys::kDoubleClick) {
    HandleMouse(key);
    return;
  }
  // Any other key between two clicks breaks the pair, and a double click after it is ignored.
  clicked_ = false;
  if (movable_ && key == keys::kF5) {
    MoveWindow();
    return;
  }
  // Handled apart because the code below indexes controls_[focus_], which does not exist in an
  // empty form.
  if (ControlCount() == 0) {
    if (auto end = end_keys_.find(key); end != end_keys_.end()) End(end->second);
    if (key == keys::kEsc) End(escape_result_);
    return;
  }
  DialogControl& focused = *controls_[focus_];
  // Tab and Shift-Tab move the focus before the key hook is asked, so a hook cannot hold them
  // back.
  if (key == keys::kTab) {
    FocusNext();
    return;
  }
  if (key == keys::kShiftTab) {
    FocusPrior();
    return;
  }
  if (focused.GetKeyHook() && focused.GetKeyHook()(*this, key)) return;
  // Looked up before Esc and the hot keys, so an entry here takes precedence over their usual
  // meaning.
  if (auto end = end_keys_.find(key); end != end_keys_.end()) {
    End(end->second);
    return;
  }
  if (key == keys::kEsc) {
    End(escape_result_);
    return;
  }
  if (key == keys::kIns) {
    insert_mode_ = !insert_mode_;
    return;
  }
  // In a text field a plain letter is text, so it is not tried as a hot key, while keys such as
  // Alt-A still are.
  if (!focused.TakesCharacters() || !keys::IsCharacterKey(key)) {
    for (int i = 0; i < ControlCount(); ++i) {
      const KeyUse use = controls_[i]->HandleHotKey(key);
      if (use == KeyUse::kIgnored) continue;
      // The first control that accepts the key gets the focus, even when it is also pressed and
      // ends the form.
      SetFocus(i);
      if (use == KeyUse::kPressed) Press(*controls_[i]);
      return;
    }
  }
  switch (focused.HandleKey(key, Context())) {
    case KeyUse::kPressed:
      Press(focused);
      return;
    case KeyUse::kUsed:
      return;
    case KeyUse::kIgnored:
      break;
  }
  // Only keys the focused control ignored arrive here. Enter on a button never does, because the
  // button reports kPressed.
  switch (key) {
    case keys::kEnter:
    case keys::kDown:
    case keys::kRight:
      FocusNext();
      break;
    case keys::kUp:
    case keys::kLeft:
      FocusPrior();
      break;
    default:
      break;
  }
}

void DialogForm::HandleMouse(KeyCode key) {
  const int column = console_->keyboard().MouseColumn();
  const int row = console_->keyboard().MouseRow();
  const DialogContext context = Context();
  // A double click follows its first click. When that click closed another window, the
  // second half must not act on this one.
  if (key == keys::kDoubleClick && !clicked_) return;
  clicked_ = key == keys::kLeftClick;
  for (int i = 0; i < ControlCount(); ++i) {
    DialogControl& control = *controls_[i];
    // Controls that take no focus are passed over, so a click on one can still reach another
    // control at the same place.
    if (!control.CanFocus() || !control.Contains(context, column, row)) continue;
    SetFocus(i);
    if (control.GetKeyHook() && control.GetKeyHook()(*this, key)) return;
    // A right click gives the focus and is offered to the key hook, but never presses the control.
    if (key == keys::kRightClick) return;
    if (control.HandleClick(context, column, row, key == keys::kDoubleClick) == KeyUse::kPressed)
      Press(control);
    return;
  }
}

// Moves the window one cell per arrow key until Enter, Esc or F5; Esc leaves it where it is now. A
// window on rows 7 to 17 can go up 5 rows, to row 2, or down 7, to row 24.
void DialogForm::MoveWindow() {
  Screen& screen = console_->screen();
  for (;;) {
    Draw(screen);
    screen.SetCursorShape(CursorShape::kHidden);
    const KeyCode key = console_->ReadKey();
    int dx = 0, dy = 0;
    if (key == keys::kLeft) dx = -1;
    if (key == keys::kRight) dx = 1;
    if (key == keys::kUp) dy = -1;
    if (key == keys::kDown) dy = 1;
    if (key == keys::kEnter || key == keys::kEsc || key == keys::kF5) return;
    // Row 1 and row 25 belong to the menu bar and the status line.
    if (left_ + dx < 1 || right_ + dx > kScreenColumns || top_ + dy < 2 ||
        bottom_ + dy > kScreenRows - 1 || (dx == 0 && dy == 0))
      continue;
    // The old place is restored before the new one is saved; otherwise the saved area would
    // contain parts of the window itself.
    screen.Restore(under_window_);
    left_ += dx;
    right_ += dx;
    top_ += dy;
    bottom_ += dy;
    under_window_ = SaveWindowArea(screen, left_, top_, right_, bottom_);
  }
}

}  // namespace zel
