// The editing state of a one-line text field.
#include "widgets/line_editor.h"

#include <algorithm>

namespace zel {

LineEditor::LineEditor(int max_length, int visible_width)
    : max_length_(std::max(1, max_length)), visible_width_(std::max(1, visible_width)) {}

void LineEditor::SetText(std::string text) {
  if (static_cast<int>(text.size()) > max_length_) text.resize(max_length_);
  text_ = std::move(text);
  scroll_ = 0;
  proposal_ = false;
  SetCursor(static_cast<int>(text_.size()));
}

void LineEditor::SetProposal(std::string text) {
  SetText(std::move(text));
  proposal_ = true;
}

void LineEditor::SetCursor(int position) {
  cursor_ = std::clamp(position, 0, static_cast<int>(text_.size()));
  KeepCursorVisible();
}

void LineEditor::KeepCursorVisible() {
  // Behind a full text no character can be typed, so that place need not scroll into view:
  // a name of the field's full width stays whole on screen.
  const int shown = std::min(cursor_, max_length_ - 1);
  if (shown < scroll_) scroll_ = shown;
  if (shown >= scroll_ + visible_width_) scroll_ = shown - visible_width_ + 1;
  scroll_ = std::max(0, scroll_);
}

std::string LineEditor::VisibleText() const {
  std::string shown;
  if (scroll_ < static_cast<int>(text_.size())) shown = text_.substr(scroll_, visible_width_);
  shown.resize(visible_width_, ' ');
  return shown;
}

namespace {

bool IsWordChar(char c) { return c != ' ' && c != ',' && c != ';'; }

}  // namespace

bool LineEditor::HandleKey(KeyCode key, bool insert_mode) {
  const bool printable = key >= 32 && key <= 255 && key != 127;
  const bool was_proposal = proposal_;
  if (proposal_ && printable) {
    text_.clear();
    scroll_ = 0;
    cursor_ = 0;
  }
  proposal_ = false;  // any key of the editor's own makes the text the user's
  const int length = static_cast<int>(text_.size());
  if (printable) {
    const char c = static_cast<char>(key);
    if (insert_mode || cursor_ >= length) {
      if (length >= max_length_) return true;  // full: the key is taken and ignored
      text_.insert(text_.begin() + cursor_, c);
    } else {
      text_[cursor_] = c;
    }
    SetCursor(cursor_ + 1);
    return true;
  }
  switch (key) {
    case keys::kBackspace:
      if (cursor_ > 0) {
        text_.erase(cursor_ - 1, 1);
        SetCursor(cursor_ - 1);
      }
      return true;
    case keys::kDel:
      if (cursor_ < length) text_.erase(cursor_, 1);
      SetCursor(cursor_);
      return true;
    case keys::kLeft:
      SetCursor(cursor_ - 1);
      return true;
    case keys::kRight:
      SetCursor(cursor_ + 1);
      return true;
    case keys::kHome:
      SetCursor(0);
      return true;
    case keys::kEnd:
      SetCursor(length);
      return true;
    case keys::kCtrlLeft: {
      int p = cursor_;
      while (p > 0 && !IsWordChar(text_[p - 1])) --p;
      while (p > 0 && IsWordChar(text_[p - 1])) --p;
      SetCursor(p);
      return true;
    }
    case keys::kCtrlRight: {
      int p = cursor_;
      while (p < length && IsWordChar(text_[p])) ++p;
      while (p < length && !IsWordChar(text_[p])) ++p;
      SetCursor(p);
      return true;
    }
    case keys::kCtrlEnd:  // delete to the end of the text
      text_.erase(cursor_);
      SetCursor(cursor_);
      return true;
    default:
      break;
  }
  if (key == keys::CtrlKey('y')) {  // delete the whole text
    text_.clear();
    scroll_ = 0;
    SetCursor(0);
    return true;
  }
  proposal_ = was_proposal;  // not an editing key: the proposal stands
  return false;
}

}  // namespace zel
