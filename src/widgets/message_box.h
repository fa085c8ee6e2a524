// A message box: a title in the frame, a blank line, the message lines (given whole, each
// starting and ending with a blank, "~" parts highlighted), a blank line and a row of
// buttons. The box adds the two blank lines itself; an empty first or last line of the
// caller's stands for them. A button is pressed by Enter or Space while it has the focus, by its
// hot key (the Alt form or the plain letter), or by a click; Run returns the button's result. Esc
// gives the escape result.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "terminal/console.h"
#include "widgets/widget_colours.h"

namespace zel {

class MessageBox {
 public:
  static constexpr int kEscaped = -1;

  explicit MessageBox(std::string title);
  MessageBox(std::string title, std::vector<std::string> lines);

  void AddLine(std::string line) { lines_.push_back(std::move(line)); }
  void AddButton(std::string text, KeyCode hot_key, int result);
  // A further key that closes the box with a result (F10 for Again).
  void AddKey(KeyCode key, int result) { extra_keys_[key] = result; }
  void SetEscapeResult(int result) { escape_result_ = result; }
  // The button that has the focus first (0-based).
  void SetDefaultButton(int index) { default_button_ = index; }
  // A text on row 25 from column 3 while the box is up (row 25 is put back afterwards).
  void SetStatusText(std::string text) { status_text_ = std::move(text); }
  void SetColours(const WidgetColours& colours) {
    colours_ = colours;
    has_colours_ = true;
  }

  // Shows the box (centred) until a button closes it; the screen under it is put back.
  int Run(Console& console);

  // The rectangle the box takes (after Run or Layout).
  void Layout(int& left, int& top, int& right, int& bottom) const;

 private:
  struct Button {
    std::string text;
    KeyCode hot_key;
    int result;
    int column = 0;  // screen column, set by Draw
  };
  void Draw(Screen& screen, int focus);
  std::vector<std::string> ShownLines() const;
  int ButtonsWidth() const;

  std::string title_;
  std::vector<std::string> lines_;
  std::vector<Button> buttons_;
  std::map<KeyCode, int> extra_keys_;
  int escape_result_ = kEscaped;
  int default_button_ = 0;
  std::string status_text_;
  WidgetColours colours_;
  bool has_colours_ = false;
};

// Shorthand for a box with one button "   ~O~k   " (Alt-O).
void ShowMessage(Console& console, std::string title, std::vector<std::string> lines);

class DialogForm;
// The same box over a dialog form that has ended (Ok refused, say): the form stays in view
// behind the box, and the screen is as it was before once the box is closed.
void ShowMessageOver(Console& console, DialogForm& form, std::string title,
                     std::vector<std::string> lines);

}  // namespace zel
