// A dialog form: a framed window with controls in Tab order, the focused control's hint on
// row 25, per-control key hooks, a key translation that sees each key before the form, keys
// that end the form, and a result code. Run shows the form until a button (or an end key)
// ends it and puts back what the window and row 25 covered; it can be run again with the
// controls as they were left.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "terminal/console.h"
#include "widgets/dialog_control.h"
#include "widgets/widget_colours.h"

namespace zel {

class DialogForm {
 public:
  // Result of Run after Esc (unless SetEscapeResult says otherwise).
  static constexpr int kEscaped = -1;

  // The window rectangle on the screen, frame included.
  DialogForm(int left, int top, int right, int bottom, std::string title);
  DialogForm(const DialogForm&) = delete;
  DialogForm& operator=(const DialogForm&) = delete;

  // Adds a control (in Tab order) and returns it; the form owns it.
  template <class Control, class... Args>
  Control& Add(Args&&... args) {
    auto control = std::make_unique<Control>(std::forward<Args>(args)...);
    Control& added = *control;
    controls_.push_back(std::move(control));
    return added;
  }
  int ControlCount() const { return static_cast<int>(controls_.size()); }
  DialogControl& ControlAt(int index) { return *controls_[index]; }
  // Index of a control, -1 when it is not the form's.
  int IndexOf(const DialogControl& control) const;

  // The control with the focus (index in Tab order).
  int Focus() const { return focus_; }
  DialogControl& Focused() { return *controls_[focus_]; }
  void SetFocus(int index);
  void SetFocus(const DialogControl& control) { SetFocus(IndexOf(control)); }
  void FocusNext();
  void FocusPrior();

  // Looks; the default is the dialog set of the console's display.
  void SetColours(const WidgetColours& colours) {
    colours_ = colours;
    has_colours_ = true;
  }
  const WidgetColours& Colours() const { return colours_; }
  void SetTitle(std::string title) { title_ = std::move(title); }
  // Whether the form draws its window (frame, title, shadow, cleared interior); false leaves
  // the screen behind the controls as the caller drew it (full-screen forms).
  void SetDrawWindow(bool draw) { draw_window_ = draw; }
  // The window rectangle (it changes when the user moves the window).
  int Left() const { return left_; }
  int Top() const { return top_; }
  int Right() const { return right_; }
  int Bottom() const { return bottom_; }

  // Insert mode of the text fields (Ins toggles it).
  bool InsertMode() const { return insert_mode_; }
  void SetInsertMode(bool insert) { insert_mode_ = insert; }

  // Hints of the focused control on row 25 from this column (0: no hints).
  void SetHintColumn(int column) { hint_column_ = column; }
  // F5 lets the user move the window with the arrow keys until Enter or Esc.
  void SetMovable(bool movable) { movable_ = movable; }

  // Sees every key before the form: returns the key to act on, or keys::kNone to drop it.
  using KeyTranslation = std::function<KeyCode(DialogForm& form, KeyCode key)>;
  void SetKeyTranslation(KeyTranslation translation) { translation_ = std::move(translation); }
  // Called when a control gets the focus (also when the form starts).
  using FocusHook = std::function<void(DialogForm& form)>;
  void SetFocusHook(FocusHook hook) { focus_hook_ = std::move(hook); }
  // Called after the form is drawn, before each key is read (extra drawing).
  using DrawHook = std::function<void(DialogForm& form, Screen& screen)>;
  void SetDrawHook(DrawHook hook) { draw_hook_ = std::move(hook); }

  // A key that ends the form with a result wherever the focus is (F10, F1, ...).
  void AddEndKey(KeyCode key, int result) { end_keys_[key] = result; }
  void SetEscapeResult(int result) { escape_result_ = result; }

  // Shows the form and handles keys until it ends; returns the result.
  int Run(Console& console);
  // From hooks: end the form with a result after the current key.
  void End(int result);
  // The console of the running form (hooks may open other windows on it).
  Console* RunningConsole() { return console_; }
  // Draws the window and every control now (hooks call it after changing controls).
  void Draw(Screen& screen);
  // Writes the focused control's hint on row 25.
  void ShowHint(Screen& screen);

  DialogContext Context() const;

 private:
  void HandleKey(KeyCode key);
  void HandleMouse(KeyCode key);
  void Press(DialogControl& control);
  void MoveWindow();
  void PlaceCursor(Screen& screen);
  void FocusChanged();

  int left_, top_, right_, bottom_;
  std::string title_;
  std::vector<std::unique_ptr<DialogControl>> controls_;
  int focus_ = 0;
  WidgetColours colours_;
  bool has_colours_ = false;
  bool draw_window_ = true;
  bool insert_mode_ = true;
  int hint_column_ = 3;
  bool movable_ = false;
  KeyTranslation translation_;
  FocusHook focus_hook_;
  DrawHook draw_hook_;
  std::map<KeyCode, int> end_keys_;
  int escape_result_ = kEscaped;

  // While running.
  Console* console_ = nullptr;
  SavedArea under_window_;
  bool done_ = false;
  int result_ = 0;
  bool focus_changed_ = false;
  bool clicked_ = false;  // the last key was a left click
};

}  // namespace zel
