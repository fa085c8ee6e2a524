// The base of the controls of a dialog form (text fields, radio groups, check lists, buttons,
// lists, memo fields, static texts) and the context they are drawn in.
#pragma once

#include <functional>
#include <string>

#include "terminal/key_codes.h"
#include "terminal/screen.h"
#include "widgets/widget_colours.h"

namespace zel {

class DialogForm;

// Where the form stands on the screen and how it looks. Controls are placed in the form's
// own coordinates: column 1, row 1 is the first cell inside the frame.
struct DialogContext {
  int origin_column = 0;  // screen column of form column 0
  int origin_row = 0;
  const WidgetColours* colours = nullptr;
  bool insert_mode = true;
  int Column(int column) const { return origin_column + column; }
  int Row(int row) const { return origin_row + row; }
};

// What a control did with a key or a click.
enum class KeyUse {
  kIgnored,  // not its key: the form may use it (arrows move to the next or prior control)
  kUsed,     // taken
  kPressed,  // the control was pressed: the form ends with the control's result
};

class DialogControl {
 public:
  virtual ~DialogControl() = default;

  virtual void Draw(Screen& screen, const DialogContext& context, bool focused) const = 0;
  // The text cursor while the control has the focus; false hides it.
  virtual bool CursorAt(const DialogContext& context, int& column, int& row) const;
  virtual bool CanFocus() const { return true; }
  // Whether plain characters are the control's (text): plain hot keys of others do not apply.
  virtual bool TakesCharacters() const { return false; }
  // Keys while the control has the focus.
  virtual KeyUse HandleKey(KeyCode key, const DialogContext& context);
  // A hot key, whichever control has the focus: kUsed gives it the focus.
  virtual KeyUse HandleHotKey(KeyCode key);
  virtual bool Contains(const DialogContext& context, int column, int row) const = 0;
  // A left click (or a double click) at a screen position inside the control.
  virtual KeyUse HandleClick(const DialogContext& context, int column, int row, bool double_click);
  // Called when the control gets the focus.
  virtual void OnFocus() {}

  // The form's result when the control is pressed.
  int Result() const { return result_; }
  void SetResult(int result) { result_ = result; }

  // Shown on row 25 while the control has the focus.
  const std::string& Hint() const { return hint_; }
  void SetHint(std::string hint) { hint_ = std::move(hint); }

  // A key that gives the control the focus (Alt-M for a check list titled "~M~INIMIZE").
  KeyCode HotKey() const { return hot_key_; }
  void SetHotKey(KeyCode key) { hot_key_ = key; }

  // A number of the caller's (e.g. a field number); the form does not use it.
  int Id() const { return id_; }
  void SetId(int id) { id_ = id; }

  // Sees every key (and a right click) for this control before the control does; returns
  // true when it took the key. It may change the form (texts, focus) or end it.
  using KeyHook = std::function<bool(DialogForm& form, KeyCode key)>;
  void SetKeyHook(KeyHook hook) { key_hook_ = std::move(hook); }
  const KeyHook& GetKeyHook() const { return key_hook_; }

 private:
  int result_ = 0;
  std::string hint_;
  KeyCode hot_key_ = keys::kNone;
  int id_ = 0;
  KeyHook key_hook_;
};

}  // namespace zel
