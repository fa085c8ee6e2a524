// A multi-line text field of a dialog form: at most `max_lines` lines of at most
// `max_columns` characters, shown in a rectangle that scrolls with the cursor. Typing past
// the end of a line wraps the last word onto a new line; Enter splits a line, Backspace and
// Del at the ends of lines join them. The arrow keys stay inside the field.
#pragma once

#include <string>
#include <vector>

#include "widgets/dialog_control.h"

namespace zel {

class MemoField : public DialogControl {
 public:
  // The text area on the rectangle (form coordinates, corners inclusive).
  MemoField(int left, int top, int right, int bottom, int max_lines, int max_columns);

  // Longer lines are cut and surplus lines dropped; the cursor goes to the start.
  void SetLines(std::vector<std::string> lines);
  const std::vector<std::string>& Lines() const { return lines_; }
  int MaxLines() const { return max_lines_; }
  int MaxColumns() const { return max_columns_; }

  // Cursor position: line 1.., column 1.. (one behind the end of the line at most).
  int CursorLine() const { return line_ + 1; }
  int CursorColumn() const { return column_ + 1; }
  int TopLine() const { return top_ + 1; }

  void Draw(Screen& screen, const DialogContext& context, bool focused) const override;
  bool CursorAt(const DialogContext& context, int& column, int& row) const override;
  bool TakesCharacters() const override { return true; }
  KeyUse HandleKey(KeyCode key, const DialogContext& context) override;
  bool Contains(const DialogContext& context, int column, int row) const override;
  KeyUse HandleClick(const DialogContext& context, int column, int row, bool double_click) override;

 private:
  int Rows() const { return bottom_ - top_row_ + 1; }
  int Columns() const { return right_ - left_ + 1; }
  int LineLength(int line) const { return static_cast<int>(lines_[line].size()); }
  void Type(char c, bool insert);
  void SplitLine();
  void JoinWithNext(int line);
  void Clamp();
  void KeepVisible();

  int left_, top_row_, right_, bottom_;
  int max_lines_, max_columns_;
  std::vector<std::string> lines_{std::string()};
  int line_ = 0;    // 0-based
  int column_ = 0;  // 0-based
  int top_ = 0;
  int first_column_ = 0;
};

}  // namespace zel
