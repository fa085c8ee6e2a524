// The text browser.
#include "ui/text_browser.h"

#include <algorithm>

#include "platform/dialog_button.h"
#include "platform/dialog_form.h"
#include "platform/text_field.h"
#include "platform/widget_drawing.h"
#include "system/cp437.h"
#include "system/file_services.h"
#include "system/memory.h"
#include "system/text_file.h"
#include "ui/output_error_box.h"

namespace zel {
namespace {

constexpr int kOkResult = 1;
constexpr int kCancelResult = 2;

// Enter in the field and Up/Down move between the items, Left/Right between the buttons.
KeyCode TranslateBrowseDialogKey(DialogForm& form, KeyCode key) {
  const bool in_field = dynamic_cast<TextField*>(&form.Focused()) != nullptr;
  if ((key == keys::kEnter && in_field) || key == keys::kDown) return keys::kTab;
  if (key == keys::kRight && !in_field) return keys::kTab;
  if (key == keys::kUp || (key == keys::kLeft && !in_field)) return keys::kShiftTab;
  return key;
}

bool IsMultibyteUtf8(const std::string& text) {
  bool multibyte = false;
  for (std::size_t i = 0; i < text.size();) {
    const auto c = static_cast<unsigned char>(text[i]);
    int follow = 0;
    if (c < 0x80) {
      ++i;
      continue;
    }
    if (c >= 0xC2 && c <= 0xDF) {
      follow = 1;
    } else if (c >= 0xE0 && c <= 0xEF) {
      follow = 2;
    } else if (c >= 0xF0 && c <= 0xF4) {
      follow = 3;
    } else {
      return false;
    }
    if (i + static_cast<std::size_t>(follow) >= text.size()) return false;
    for (int k = 1; k <= follow; ++k) {
      if ((static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]) & 0xC0) != 0x80) {
        return false;
      }
    }
    multibyte = true;
    i += static_cast<std::size_t>(follow) + 1;
  }
  return multibyte;
}

std::string BrowseStatusText() {
  std::string text = "To View: ";
  text += static_cast<char>(cp437::kArrowUp);
  text += static_cast<char>(cp437::kArrowDown);
  text += static_cast<char>(cp437::kArrowRight);
  text += static_cast<char>(cp437::kArrowLeft);
  text += " Home End PgUp PgDn Ctrl-PgUp Ctrl-PgDn.  To Quit: Esc or Click ";
  text += static_cast<char>(cp437::kSquare);
  return text;
}

}  // namespace

std::string BrowseLineText(const std::string& raw) {
  const std::string text = IsMultibyteUtf8(raw) ? cp437::FromUtf8(raw) : raw;
  std::string shown;
  for (char c : text) {
    if (c == '\t') {
      shown.append(8 - shown.size() % 8, ' ');
    } else {
      shown.push_back(c);
    }
  }
  return shown;
}

TextBrowseWindow::TextBrowseWindow(Console& console, int left, int top, int right, int bottom,
                                   std::string title, std::vector<std::string> lines,
                                   WidgetColours colours)
    : console_(console),
      left_(left),
      top_(top),
      right_(right),
      bottom_(bottom),
      title_(std::move(title)),
      lines_(std::move(lines)),
      colours_(colours) {
  for (const std::string& line : lines_)
    longest_ = std::max(longest_, static_cast<int>(line.size()));
}

int TextBrowseWindow::LastFirstLine() const {
  return std::max(0, static_cast<int>(lines_.size()) - Rows());
}

int TextBrowseWindow::LastFirstColumn() const { return std::max(0, longest_ - Columns()); }

void TextBrowseWindow::Draw() {
  Screen& screen = console_.screen();
  DrawWindow(screen, left_, top_, right_, bottom_, colours_, title_, true);
  for (int row = 0; row < Rows(); ++row) {
    const auto k = static_cast<std::size_t>(first_line_ + row);
    if (k >= lines_.size()) break;
    const std::string& line = lines_[k];
    if (static_cast<int>(line.size()) <= first_column_) continue;
    screen.Write(left_ + 1, top_ + 1 + row, colours_.body,
                 std::string_view(line).substr(static_cast<std::size_t>(first_column_),
                                               static_cast<std::size_t>(Columns())));
  }
}

void TextBrowseWindow::Run() {
  Screen& screen = console_.screen();
  const SavedArea under = SaveWindowArea(screen, left_, top_, right_, bottom_);
  const CursorShape shape = screen.GetCursorShape();
  screen.SetCursorShape(CursorShape::kHidden);
  for (;;) {
    Draw();
    const KeyCode key = console_.ReadKey();
    if (key == keys::kEsc) break;
    if (key == keys::kLeftClick && CloseMarkHit(left_, top_, console_.keyboard().MouseColumn(),
                                                console_.keyboard().MouseRow())) {
      break;
    }
    switch (key) {
      case keys::kUp:
      case keys::kWheelUp:
        first_line_ = std::max(0, first_line_ - 1);
        break;
      case keys::kDown:
      case keys::kWheelDown:
        first_line_ = std::min(LastFirstLine(), first_line_ + 1);
        break;
      case keys::kLeft:
        first_column_ = std::max(0, first_column_ - 1);
        break;
      case keys::kRight:
        first_column_ = std::min(LastFirstColumn(), first_column_ + 1);
        break;
      case keys::kHome:
        first_column_ = 0;
        break;
      case keys::kEnd:
        first_column_ = LastFirstColumn();
        break;
      case keys::kPgUp:
        first_line_ = std::max(0, first_line_ - Rows());
        break;
      case keys::kPgDn:
        first_line_ = std::min(LastFirstLine(), first_line_ + Rows());
        break;
      case keys::kCtrlPgUp:
        first_line_ = 0;
        first_column_ = 0;
        break;
      case keys::kCtrlPgDn:
        first_line_ = LastFirstLine();
        first_column_ = 0;
        break;
      default:
        break;
    }
  }
  screen.Restore(under);
  screen.SetCursorShape(shape);
}

void BrowseTextFile(OutputWindow& window, int x1, int y1, int x2, int y2) {
  window.SetOutputDialogColours();
  Console& console = window.GetConsole();
  Screen& screen = console.screen();
  const int cursor_column = screen.CursorColumn();
  const int cursor_row = screen.CursorRow();
  const CursorShape cursor_shape = screen.GetCursorShape();
  const SavedArea status = screen.Save(1, kScreenRows, kScreenColumns, kScreenRows);
  screen.WritePlain(1, kScreenRows, std::string(kScreenColumns, ' '));

  DialogForm form(21, 7, 60, 13, "Browse Text File");
  form.SetColours(DialogColours(console.IsMonochrome()));
  form.SetHintColumn(3);
  auto& name = form.Add<TextField>(10, 2, "File:", 26, kOutputNameMaxLength);
  name.SetText(window.GetOutputName());
  name.SetHint("Name of the File to View");
  auto& ok = form.Add<DialogButton>(6, 4, "   ~O~k   ", keys::kAltO, kOkResult);
  ok.SetHint("View File");
  auto& cancel = form.Add<DialogButton>(24, 4, " ~C~ancel ", keys::kAltC, kCancelResult);
  cancel.SetHint("DO NOT View File");
  form.SetKeyTranslation(TranslateBrowseDialogKey);

  if (form.Run(console) == kOkResult && !name.Text().empty()) {
    const std::string path = name.Text();
    std::uint64_t size = 0;
    if (!FileExists(path) || FileSize(path, size) != kOk) {
      ShowOutputErrorBox(console, kFileNotFound);
    } else if (!HasMemoryFor(static_cast<std::size_t>(size) * 2)) {
      ShowOutputErrorBox(console, kLoadOutOfMemory);
    } else {
      std::vector<std::string> raw;
      if (ReadTextLines(path, raw) != kOk) {
        ShowOutputErrorBox(console, kFileNotFound);
      } else {
        std::vector<std::string> lines;
        lines.reserve(raw.size());
        for (const std::string& line : raw) lines.push_back(BrowseLineText(line));
        screen.WritePlain(1, kScreenRows, std::string(kScreenColumns, ' '));
        screen.WritePlain(2, kScreenRows, BrowseStatusText());
        TextBrowseWindow browser(console, x1, y1, x2, y2, FileNameOf(path), std::move(lines),
                                 DialogColours(console.IsMonochrome()));
        browser.Run();
      }
    }
  }

  screen.WritePlain(1, kScreenRows, std::string(kScreenColumns, ' '));
  screen.Restore(status);
  screen.SetCursor(cursor_column, cursor_row);
  screen.SetCursorShape(cursor_shape);
}

}  // namespace zel
