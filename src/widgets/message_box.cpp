// A message box.
#include "widgets/message_box.h"

#include <algorithm>
#include <cctype>

#include "widgets/dialog_form.h"
#include "widgets/widget_drawing.h"

namespace zel {

namespace {
// Shows a centred box with text above a row of buttons and waits for a key or click that gives a
// result. Layout derives the rectangle from ShownLines and ButtonsWidth; Run uses it to save the
// screen beneath, and Draw computes it again on each pass, so lines and buttons must not change
// meanwhile. Draw also stores the column of each button, which the mouse test in Run reads
// afterwards. ShowMessage and ShowMessageOver wrap all this for a plain notice.
constexpr int kButtonGap = 2;
}

MessageBox::MessageBox(std::string title) : title_(std::move(title)) {}

MessageBox::MessageBox(std::string title, std::vector<std::string> lines)
    : title_(std::move(title)), lines_(std::move(lines)) {}

// The order of the calls is the order on the screen and for Tab, and default_button_ counts in it
// from 0.
void MessageBox::AddButton(std::string text, KeyCode hot_key, int result) {
  buttons_.push_back({std::move(text), hot_key, result});
}

std::vector<std::string> MessageBox::ShownLines() const {
  auto blank = [](const std::string& line) {
    // An empty string counts as blank too, as the search finds nothing in it.
    return line.find_first_not_of(' ') == std::string::npos;
  };
  std::vector<std::string> shown;
  // Pads the text with an empty row unless it already starts with a blank one, and likewise at the
  // end. The lines "" and "Saved" become three rows, and no lines at all become two. Testing for
  // empty first keeps front() and back() off an empty vector.
  if (lines_.empty() || !blank(lines_.front())) shown.emplace_back();
  shown.insert(shown.end(), lines_.begin(), lines_.end());
  if (lines_.empty() || !blank(lines_.back())) shown.emplace_back();
  // Frame and button row take three rows; row 1 and row 25 stay free.
  if (static_cast<int>(shown.size()) > kScreenRows - 5) shown.resize(kScreenRows - 5);
  return shown;
}

void MessageBox::Layout(int& left, int& top, int& right, int& bottom) const {
  const std::vector<std::string> shown = ShownLines();
  int width = VisibleLength(title_) + 4;
  for (const std::string& line : shown) width = std::max(width, VisibleLength(line));
  // The buttons get at least one free column on each side. The screen limit is applied last and so
  // overrides the text, title and buttons.
  width = std::min(std::max(width, ButtonsWidth() + 2), kScreenColumns - 4);
  const int height = static_cast<int>(shown.size()) + 3;
  left = (kScreenColumns - (width + 2)) / 2 + 1;
  // On 25 rows, three shown lines give height 6, top 19 / 2 + 1 = 10 and bottom 15.
  top = std::max(2, (kScreenRows - height) / 2 + 1);
  right = left + width + 1;
  bottom = top + height - 1;
}

// The gap is counted only between buttons: widths 8 and 10 give 8 + 10 + 2 = 20.
int MessageBox::ButtonsWidth() const {
  int width = 0;
  for (const Button& button : buttons_)
    width += VisibleLength(button.text) + (width > 0 ? kButtonGap : 0);
  return width;
}

void MessageBox::Draw(Screen& screen, int focus) {
  int left, top, right, bottom;
  Layout(left, top, right, bottom);
  DrawWindow(screen, left, top, right, bottom, colours_, title_);
  const std::vector<std::string> shown = ShownLines();
  // A line wider than the box is written without highlights, because cutting the marked text would
  // count its tildes as columns and could split a pair.
  for (int i = 0; i < static_cast<int>(shown.size()); ++i)
    if (VisibleLength(shown[i]) <= right - left - 1)
      screen.WriteHighlighted(left + 1, top + 1 + i, colours_.body, colours_.highlight, shown[i]);
    else  // too wide for the screen: cut at the frame
      screen.Write(left + 1, top + 1 + i, colours_.body,
                   WithoutTildes(shown[i]).substr(0, right - left - 1));
  // Buttons wider than the box start at its inner left edge instead of left of the frame.
  int column = left + 1 + std::max(0, (right - left - 1 - ButtonsWidth()) / 2);
  for (int i = 0; i < static_cast<int>(buttons_.size()); ++i) {
    Button& button = buttons_[i];
    button.column = column;
    const bool focused = i == focus;
    screen.WriteHighlighted(column, bottom - 1, focused ? colours_.button_focus : colours_.button,
                            focused ? colours_.button_focus_hot : colours_.button_hot, button.text);
    column += VisibleLength(button.text) + kButtonGap;
  }
}

int MessageBox::Run(Console& console) {
  Screen& screen = console.screen();
  if (!has_colours_) colours_ = MessageColours(console.IsMonochrome());
  int left, top, right, bottom;
  Layout(left, top, right, bottom);
  const SavedArea under = SaveWindowArea(screen, left, top, right, bottom);
  const SavedArea status_row = screen.Save(1, kScreenRows, kScreenColumns, kScreenRows);
  const CursorShape cursor_shape = screen.GetCursorShape();
  screen.SetCursorShape(CursorShape::kHidden);
  if (!status_text_.empty()) {
    screen.Fill(1, kScreenRows, kScreenColumns, kScreenRows, colours_.hint);
    screen.WriteHighlighted(3, kScreenRows, colours_.hint, colours_.hint_highlight, status_text_);
  }

  const int count = static_cast<int>(buttons_.size());
  // A default outside the range falls on the nearest button. Without buttons the focus is unused,
  // and only Esc or an extra key ends the box.
  int focus = count > 0 ? std::clamp(default_button_, 0, count - 1) : 0;
  bool done = false;
  // Starting with the escape result means Esc only has to end the loop.
  int result = escape_result_;
  while (!done) {
    Draw(screen, focus);
    const KeyCode key = console.ReadKey();
    // Extra keys are looked up first, so they take precedence over the keys below, even Esc and
    // Enter. The break leaves the loop itself, as no switch surrounds it.
    if (auto extra = extra_keys_.find(key); extra != extra_keys_.end()) {
      result = extra->second;
      break;
    }
    switch (key) {
      case keys::kEsc:
        done = true;
        break;
      case keys::kEnter:
      case keys::kSpace:
        if (count > 0) {
          result = buttons_[focus].result;
          done = true;
        }
        break;
      case keys::kTab:
      case keys::kRight:
      case keys::kDown:
        if (count > 0) focus = (focus + 1) % count;
        break;
      case keys::kShiftTab:
      case keys::kLeft:
      case keys::kUp:
        // Adding count - 1 steps back without going negative: with 3 buttons, focus 0 becomes 2.
        if (count > 0) focus = (focus + count - 1) % count;
        break;
      case keys::kLeftClick: {
        const int column = console.keyboard().MouseColumn();
        const int row = console.keyboard().MouseRow();
        for (const Button& button : buttons_) {
          // The end column is exclusive, so a click in the gap between two buttons presses
          // neither.
          if (row == bottom - 1 && column >= button.column &&
              column < button.column + VisibleLength(button.text)) {
            result = button.result;
            done = true;
          }
        }
        break;
      }
      default:
        for (const Button& button : buttons_) {
          // The Alt key, or the plain hot letter in either case.
          const char letter = HotLetter(button.text);
          // The letter is compared as unsigned because a char above 127 can be negative, while
          // toupper returns a non-negative code.
          const bool plain = letter != 0 && keys::IsCharacterKey(key) &&
                             std::toupper(key) == static_cast<unsigned char>(letter);
          // A button added with kNone has no hot key of its own and reacts only to its letter. The
          // first matching button wins.
          if ((button.hot_key != keys::kNone && key == button.hot_key) || plain) {
            result = button.result;
            done = true;
            break;
          }
        }
        break;
    }
  }
  screen.Restore(under);
  screen.Restore(status_row);
  screen.SetCursorShape(cursor_shape);
  return result;
}

// Ok and Esc both give 0 and the result is dropped, so the caller only learns that the box was
// closed.
void ShowMessage(Console& console, std::string title, std::vector<std::string> lines) {
  MessageBox box(std::move(title), std::move(lines));
  box.AddButton("   ~O~k   ", keys::kAltO, 0);
  box.SetEscapeResult(0);
  box.Run(console);
}

void ShowMessageOver(Console& console, DialogForm& form, std::string title,
                     std::vector<std::string> lines) {
  Screen& screen = console.screen();
  // The whole screen is saved before the form is drawn, so the final Restore removes the form as
  // well as the box.
  const SavedArea before = screen.SaveAll();
  form.Draw(screen);
  ShowMessage(console, std::move(title), std::move(lines));
  screen.Restore(before);
}

}  // namespace zel
