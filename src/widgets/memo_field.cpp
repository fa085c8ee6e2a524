// A multi-line text field of a dialog form.
#include "widgets/memo_field.h"

#include <algorithm>

namespace zel {

// Keeps the text as a vector of lines that never becomes empty, with a zero-based cursor and the
// first line and column shown. HandleKey and HandleClick may move the cursor out of range;
// KeepVisible then clamps it and scrolls the rectangle after it. Type, SplitLine and JoinWithNext
// index the lines directly, so they need a cursor that is already clamped. The constructor raises
// both limits to at least 1 and pulls a right or bottom edge that lies before its opposite up to
// it, so at least one cell is shown.
MemoField::MemoField(int left, int top, int right, int bottom, int max_lines, int max_columns)
    : left_(left),
      top_row_(top),
      right_(std::max(left, right)),
      bottom_(std::max(top, bottom)),
      max_lines_(std::max(1, max_lines)),
      max_columns_(std::max(1, max_columns)) {}

void MemoField::SetLines(std::vector<std::string> lines) {
  if (static_cast<int>(lines.size()) > max_lines_) lines.resize(max_lines_);
  for (std::string& line : lines)
    if (static_cast<int>(line.size()) > max_columns_) line.resize(max_columns_);
  // One line must exist: with none, Clamp would get the upper bound -1 below its lower bound 0,
  // and lines_[line_] would have no element.
  if (lines.empty()) lines.emplace_back();
  lines_ = std::move(lines);
  line_ = column_ = top_ = first_column_ = 0;
}

void MemoField::Clamp() {
  // The line is settled first because it decides the column limit. Moving from column 30 to a line
  // of 12 characters leaves column 12, one behind its last character; the old column is not
  // remembered.
  line_ = std::clamp(line_, 0, static_cast<int>(lines_.size()) - 1);
  column_ = std::clamp(column_, 0, LineLength(line_));
}

void MemoField::KeepVisible() {
  Clamp();
  if (line_ < top_) top_ = line_;
  if (line_ >= top_ + Rows()) top_ = line_ - Rows() + 1;
  if (column_ < first_column_) first_column_ = column_;
  if (column_ >= first_column_ + Columns()) first_column_ = column_ - Columns() + 1;
}

void MemoField::Type(char c, bool insert) {
  std::string& text = lines_[line_];
  // Overwriting applies only inside the line; at its end the character is appended, with the same
  // limit and wrapping as in insert mode.
  if (!insert && column_ < LineLength(line_)) {
    text[column_++] = c;
    return;
  }
  if (LineLength(line_) < max_columns_) {
    text.insert(text.begin() + column_, c);
    ++column_;
    return;
  }
  // The line is full: the last word moves onto a new line below.
  if (static_cast<int>(lines_.size()) >= max_lines_) return;
  std::string longer = text;
  longer.insert(longer.begin() + column_, c);
  const int typed_end = column_ + 1;  // the cursor goes behind the typed character
  // With a limit of 10, typing d behind "hello worl" finds the blank at 5: head "hello", tail
  // "world", tail_start 6. The cursor moves to the new line at 11 - 6 = 5. A blank at index 0
  // would leave an empty head, so such a line is cut at the limit instead.
  const std::size_t blank = longer.rfind(' ', max_columns_);
  std::string head, tail;
  int tail_start = 0;
  if (blank != std::string::npos && blank > 0) {
    head = longer.substr(0, blank);
    tail = longer.substr(blank + 1);  // the blank between the words goes
    tail_start = static_cast<int>(blank) + 1;
  } else {
    head = longer.substr(0, max_columns_);
    tail = longer.substr(max_columns_);
    tail_start = max_columns_;
  }
  // The head is stored before the insert, which may move the lines and leave the reference `text`
  // dangling.
  text = head;
  lines_.insert(lines_.begin() + line_ + 1, tail);
  if (typed_end > static_cast<int>(head.size())) {
    ++line_;
    column_ = std::max(0, typed_end - tail_start);
  } else {
    column_ = typed_end;
  }
}

void MemoField::SplitLine() {
  if (static_cast<int>(lines_.size()) >= max_lines_) return;
  std::string rest = lines_[line_].substr(column_);
  lines_[line_].resize(column_);
  lines_.insert(lines_.begin() + line_ + 1, rest);
  ++line_;
  column_ = 0;
}

void MemoField::JoinWithNext(int line) {
  if (line + 1 >= static_cast<int>(lines_.size())) return;
  // A join that would exceed the limit is refused as a whole, so no text is lost.
  if (LineLength(line) + LineLength(line + 1) > max_columns_) return;
  lines_[line] += lines_[line + 1];
  lines_.erase(lines_.begin() + line + 1);
}

KeyUse MemoField::HandleKey(KeyCode key, const DialogContext& context) {
  Clamp();
  if (key >= 32 && key <= 255 && key != 127) {
    Type(static_cast<char>(key), context.insert_mode);
    KeepVisible();
    return KeyUse::kUsed;
  }
  const int last = static_cast<int>(lines_.size()) - 1;
  switch (key) {
    case keys::kEnter:
      SplitLine();
      break;
    case keys::kBackspace:
      if (column_ > 0) {
        lines_[line_].erase(--column_, 1);
      } else if (line_ > 0) {
        // The old length of the upper line is the seam where the cursor belongs, so it is read
        // before the join. The test repeats the one in JoinWithNext, so the cursor moves only if
        // the lines were joined.
        const int length = LineLength(line_ - 1);
        if (length + LineLength(line_) <= max_columns_) {
          JoinWithNext(line_ - 1);
          --line_;
          column_ = length;
        }
      }
      break;
    case keys::kDel:
      if (column_ < LineLength(line_))
        lines_[line_].erase(column_, 1);
      else
        JoinWithNext(line_);
      break;
    case keys::kLeft:
      if (column_ > 0) {
        --column_;
      } else if (line_ > 0) {
        --line_;
        column_ = LineLength(line_);
      }
      break;
    case keys::kRight:
      if (column_ < LineLength(line_)) {
        ++column_;
      } else if (line_ < last) {
        ++line_;
        column_ = 0;
      }
      break;
    case keys::kUp:
      --line_;
      break;
    case keys::kDown:
      ++line_;
      break;
    case keys::kHome:
      column_ = 0;
      break;
    case keys::kEnd:
      column_ = LineLength(line_);
      break;
    case keys::kPgUp:
      line_ -= Rows();
      // The view moves by a page along with the cursor, which keeps its row on the screen where
      // the text allows it.
      top_ = std::max(0, top_ - Rows());
      break;
    case keys::kPgDn:
      line_ += Rows();
      // The view stops with the last line on the bottom row: 20 lines in 5 rows give 19 - 5 + 1 =
      // 15, and a text shorter than the field gives 0.
      top_ = std::min(std::max(0, last - Rows() + 1), top_ + Rows());
      break;
    case keys::kCtrlPgUp:
    case keys::kCtrlHome:
      line_ = column_ = 0;
      break;
    case keys::kCtrlPgDn:
    case keys::kCtrlEnd:
      line_ = last;
      column_ = LineLength(last);
      break;
    default:
      if (key != keys::CtrlKey('y')) return KeyUse::kIgnored;
      // Ctrl-Y deletes the line.
      if (lines_.size() > 1)
        lines_.erase(lines_.begin() + line_);
      else
        lines_[0].clear();
      // After the last line is deleted, line_ points one past the end until KeepVisible below
      // clamps it.
      column_ = 0;
      break;
  }
  KeepVisible();
  return KeyUse::kUsed;
}

void MemoField::Draw(Screen& screen, const DialogContext& context, bool focused) const {
  const WidgetColours& colours = *context.colours;
  const Attribute attr = focused ? colours.field_focus : colours.field;
  screen.Fill(context.Column(left_), context.Row(top_row_), context.Column(right_),
              context.Row(bottom_), attr);
  for (int r = 0; r < Rows(); ++r) {
    const int line = top_ + r;
    if (line >= static_cast<int>(lines_.size())) break;
    const std::string& text = lines_[line];
    // A line that ends left of the view is skipped, since substr throws when its start lies behind
    // the end.
    if (first_column_ < static_cast<int>(text.size()))
      screen.Write(context.Column(left_), context.Row(top_row_ + r), attr,
                   std::string_view(text).substr(first_column_, Columns()));
  }
}

bool MemoField::CursorAt(const DialogContext& context, int& column, int& row) const {
  column = context.Column(left_ + column_ - first_column_);
  row = context.Row(top_row_ + line_ - top_);
  return true;
}

bool MemoField::Contains(const DialogContext& context, int column, int row) const {
  return column >= context.Column(left_) && column <= context.Column(right_) &&
         row >= context.Row(top_row_) && row <= context.Row(bottom_);
}

KeyUse MemoField::HandleClick(const DialogContext& context, int column, int row, bool) {
  // A click below the text or right of a line gives a position out of range; KeepVisible brings it
  // to the last line or the line's end.
  line_ = top_ + row - context.Row(top_row_);
  column_ = first_column_ + column - context.Column(left_);
  KeepVisible();
  return KeyUse::kUsed;
}

}  // namespace zel
