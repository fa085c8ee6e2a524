// A read-only window on lines of text.
#include "widgets/text_view_window.h"

#include <algorithm>

#include "system/cp437.h"
#include "system/file_services.h"
#include "system/memory.h"
#include "system/text_file.h"
#include "widgets/scroll_bar.h"
#include "widgets/widget_drawing.h"

namespace zel {

namespace {

// Loads or takes lines of text and shows them in a scrollable window until it is closed. LoadFile
// converts the text and hands it to SetLines, which resets the position and measures the longest
// line. Run then loops: draw, read a key, turn a mouse click into a key or a scroll, and move
// through ScrollTo, which keeps the first line in range. The position is held in top_ and column_,
// both counted from 1.
constexpr int kTabWidth = 8;

std::string ExpandTabs(const std::string& line) {
  if (line.find('\t') == std::string::npos) return line;
  std::string expanded;
  for (char c : line) {
    // A tab fills up to the next multiple of 8: after "ab" it adds 6 blanks, after 8 characters a
    // full 8.
    if (c == '\t')
      expanded.append(kTabWidth - expanded.size() % kTabWidth, ' ');
    else
      expanded += c;
  }
  return expanded;
}

// Well-formed UTF-8 with at least one character beyond ASCII: such files are shown through
// code page 437; any other bytes are taken as code page 437 already.
bool IsUtf8Text(const std::vector<std::string>& lines) {
  bool beyond_ascii = false;
  for (const std::string& line : lines) {
    for (std::size_t i = 0; i < line.size();) {
      const auto c = static_cast<unsigned char>(line[i]);
      if (c < 0x80) {
        ++i;
        continue;
      }
      int follow = 0;
      // The lead byte tells how many continuation bytes must follow. 0xC3 0xA9 passes with one; a
      // lone 0x82, a letter in code page 437, reaches the last branch and the whole text counts as
      // code page 437.
      if (c >= 0xC2 && c <= 0xDF)
        follow = 1;
      else if (c >= 0xE0 && c <= 0xEF)
        follow = 2;
      else if (c >= 0xF0 && c <= 0xF4)
        follow = 3;
      else
        return false;
      for (int k = 1; k <= follow; ++k)
        if (i + k >= line.size() || (static_cast<unsigned char>(line[i + k]) & 0xC0) != 0x80)
          return false;
      beyond_ascii = true;
      i += follow + 1;
    }
  }
  return beyond_ascii;
}

}  // namespace

// The minimum size leaves at least one text column and two text rows inside the frame, so
// Columns() and Rows() stay positive.
TextViewWindow::TextViewWindow(int left, int top, int right, int bottom, std::string title)
    : left_(left),
      top_row_(top),
      right_(std::max(right, left + 2)),
      bottom_(std::max(bottom, top + 3)),
      title_(std::move(title)) {}

void TextViewWindow::SetLines(std::vector<std::string> lines) {
  lines_ = std::move(lines);
  // The spans are not reset here; they go by line index and have to be set to suit the new lines.
  top_ = 1;
  column_ = 1;
  MeasureLongest();
}

void TextViewWindow::SetHighlighting(bool highlighting) {
  highlighting_ = highlighting;
  // Tildes count towards the width only while highlighting is off, so the longest line has to be
  // measured again.
  MeasureLongest();
}

void TextViewWindow::MeasureLongest() {
  longest_ = 0;
  for (const std::string& line : lines_)
    longest_ =
        std::max(longest_, highlighting_ ? VisibleLength(line) : static_cast<int>(line.size()));
}

OutputError TextViewWindow::LoadFile(const std::string& path) {
  std::uint64_t size = 0;
  if (!FileExists(path) || FileSize(path, size) != kOk) return OutputErrorOf(kFileNotFound);
  // The lines take about the file's size again in their own bookkeeping.
  if (!HasMemoryFor(static_cast<std::size_t>(size) * 2 + 4096)) return kLoadOutOfMemory;
  std::vector<std::string> lines;
  if (ReadTextLines(path, lines) != kOk) return OutputErrorOf(kFileNotFound);
  const bool utf8 = IsUtf8Text(lines);
  // UTF-8 goes first, because tab stops are counted in bytes and only the converted text has one
  // byte per column.
  for (std::string& text : lines) text = ExpandTabs(utf8 ? cp437::FromUtf8(text) : text);
  SetLines(std::move(lines));
  return kNoOutputError;
}

void TextViewWindow::ScrollTo(int top, int column) {
  const int count = static_cast<int>(lines_.size());
  // With 100 lines and 20 rows the top line stops at 81; a text shorter than the window stays at
  // 1. The column has no upper limit here, so callers must set it.
  top_ = std::clamp(top, 1, std::max(1, count - Rows() + 1));
  column_ = std::max(1, column);
}

void TextViewWindow::DrawLine(Screen& screen, int row, int line_number) const {
  const std::string& line = lines_[static_cast<std::size_t>(line_number - 1)];
  // A line without a span keeps length 0, which matches no position.
  HighlightSpan span;
  if (static_cast<std::size_t>(line_number) <= spans_.size())
    span = spans_[static_cast<std::size_t>(line_number - 1)];
  const int width = Columns();
  screen.WriteChar(left_ + 1, row, colours_.body, ' ', width);
  bool bright = false;
  int position = 1;  // column of the character within the line, tildes not counted
  for (char c : line) {
    if (highlighting_ && c == '~') {
      bright = !bright;
      continue;
    }
    // Characters left of the window give a negative value. They are still walked through, since
    // their tildes decide whether the first visible one is bright.
    const int shown = position - column_;
    if (shown >= width) break;
    const bool in_span = position >= span.first && position < span.first + span.length;
    if (shown >= 0)
      screen.WriteChar(left_ + 1 + shown, row,
                       bright || in_span ? colours_.highlight : colours_.body,
                       static_cast<std::uint8_t>(c));
    ++position;
  }
}

void TextViewWindow::Draw(Screen& screen) const {
  DrawWindow(screen, left_, top_row_, right_, bottom_, colours_, title_, true);
  for (int r = 0; r < Rows(); ++r) {
    const int line = top_ + r;
    if (line <= static_cast<int>(lines_.size())) DrawLine(screen, top_row_ + 1 + r, line);
  }
  // The bar counts possible top lines, not lines of text: 100 lines in 20 rows give 81, so the
  // mark reaches the bottom with the last page. Run passes the same count to Click.
  ScrollBar(right_, top_row_ + 1, bottom_ - 1)
      .Draw(screen, colours_.frame, top_,
            std::max(1, static_cast<int>(lines_.size()) - Rows() + 1));
}

KeyCode TextViewWindow::Run(Console& console) {
  Screen& screen = console.screen();
  if (!has_colours_) colours_ = DialogColours(console.IsMonochrome());
  const SavedArea under = SaveWindowArea(screen, left_, top_row_, right_, bottom_);
  const CursorShape cursor_shape = screen.GetCursorShape();
  screen.SetCursorShape(CursorShape::kHidden);
  const int count = static_cast<int>(lines_.size());
  const ScrollBar bar(right_, top_row_ + 1, bottom_ - 1);
  for (;;) {
    Draw(screen);
    KeyCode key = console.ReadKey();
    if (key == keys::kLeftClick) {
      const int column = console.keyboard().MouseColumn();
      const int row = console.keyboard().MouseRow();
      if (CloseMarkHit(left_, top_row_, column, row)) break;
      int line = 0;
      // An arrow or end cell of the bar comes back as a key for the switch below; another track
      // cell gives kNone and a line to scroll to.
      key = bar.Click(column, row, std::max(1, count - Rows() + 1), line);
      if (key == keys::kNone && line > 0) ScrollTo(line, column_);
    }
    if (key == keys::kEsc) break;
    if (home_end_by_page_ && key == keys::kHome) key = keys::kCtrlPgUp;
    if (home_end_by_page_ && key == keys::kEnd) key = keys::kCtrlPgDn;
    switch (key) {
      case keys::kUp:
      case keys::kWheelUp:
        ScrollTo(top_ - 1, column_);
        break;
      case keys::kDown:
      case keys::kWheelDown:
        ScrollTo(top_ + 1, column_);
        break;
      case keys::kLeft:
        ScrollTo(top_, column_ - 1);
        break;
      case keys::kRight:
        // With a longest line of 100 and 78 columns the last step leads to column 23, the same
        // place End goes to.
        if (column_ + Columns() <= longest_) ScrollTo(top_, column_ + 1);
        break;
      case keys::kHome:
        ScrollTo(top_, 1);
        break;
      case keys::kEnd:
        ScrollTo(top_, std::max(1, longest_ - Columns() + 1));
        break;
      case keys::kPgUp:
        ScrollTo(top_ - Rows(), column_);
        break;
      case keys::kPgDn:
        ScrollTo(top_ + Rows(), column_);
        break;
      case keys::kCtrlPgUp:
      case keys::kCtrlHome:
        ScrollTo(1, 1);
        break;
      case keys::kCtrlPgDn:
      case keys::kCtrlEnd:
        // ScrollTo cuts this down to the top line of the last full page.
        ScrollTo(count, 1);
        break;
      default:
        break;
    }
  }
  screen.Restore(under);
  screen.SetCursorShape(cursor_shape);
  return keys::kEsc;
}

}  // namespace zel
