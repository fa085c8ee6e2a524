// The editing state of a one-line text field: text, cursor, horizontal scroll.
#pragma once

#include <string>

#include "terminal/key_codes.h"

namespace zel {

class LineEditor {
 public:
  LineEditor(int max_length, int visible_width);

  const std::string& Text() const { return text_; }
  // Longer texts are cut to the maximum length; the cursor goes to the end.
  void SetText(std::string text);
  // A text the program proposes: the first character typed replaces it whole, unless the
  // cursor was moved or something deleted first (then it is edited like any text).
  void SetProposal(std::string text);
  bool HoldsProposal() const { return proposal_; }
  // The user has taken the text in hand (a click into it, say): no longer a proposal.
  void KeepText() { proposal_ = false; }
  int MaxLength() const { return max_length_; }
  int VisibleWidth() const { return visible_width_; }

  // Cursor position within the text (0 = before the first character).
  int Cursor() const { return cursor_; }
  void SetCursor(int position);
  // First text position shown in the visible part.
  int Scroll() const { return scroll_; }
  // The visible part, padded with blanks to the visible width.
  std::string VisibleText() const;

  // Editing and movement keys; answers whether the key was used.
  bool HandleKey(KeyCode key, bool insert_mode);

 private:
  void KeepCursorVisible();

  std::string text_;
  int max_length_;
  int visible_width_;
  int cursor_ = 0;
  int scroll_ = 0;
  bool proposal_ = false;
};

}  // namespace zel
