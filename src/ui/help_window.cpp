// The help viewer.
#include "ui/help_window.h"

#include <algorithm>

#include "platform/key_codes.h"
#include "platform/message_box.h"
#include "platform/widget_drawing.h"
#include "system/cp437.h"
#include "ui/help_file.h"
#include "ui/help_topics.h"

namespace zel {
namespace {

std::string HelpStatusText() {
  std::string text = "To View: ";
  text += static_cast<char>(cp437::kArrowUp);
  text += ' ';
  text += static_cast<char>(cp437::kArrowDown);
  text += "  PgUp  PgDn  Home  End.  To Quit: Esc or Click ";
  text += static_cast<char>(cp437::kSquare);
  return text;
}

void ShowMissingHelpFile(Console& console) {
  MessageBox box("Error", {" Cannot Find Help File ZEL.HLP. ", " Please check the Documentation ",
                           " to find out how to Install the ", " ZEL Help System."});
  if (!console.IsMonochrome()) {
    WidgetColours colours = MessageColours(false);
    colours.body = 0x30;
    colours.frame = 0x3F;
    colours.title = 0x3F;
    colours.highlight = 0x3E;
    box.SetColours(colours);
  }
  box.AddButton("   ~O~k   ", keys::kAltO, 1);
  box.Run(console);
}

}  // namespace

WidgetColours HelpColours(bool monochrome, bool windows_in_reverse) {
  WidgetColours colours = DialogColours(monochrome);
  if (!monochrome) {
    colours.frame = 0x6F;
    colours.title = 0x6E;
    colours.body = 0x6F;
    colours.highlight = 0x6B;
  } else if (windows_in_reverse) {
    colours.frame = colours.title = colours.body = colours.highlight = 0x70;
  } else {
    colours.frame = 15;
    colours.title = 7;
    colours.body = 15;
    colours.highlight = 15;
  }
  return colours;
}

HelpWindow::HelpWindow(Console& console, std::vector<std::string> lines, WidgetColours colours)
    : console_(console), lines_(std::move(lines)), colours_(colours) {}

int HelpWindow::LastFirstLine() const {
  return std::max(0, static_cast<int>(lines_.size()) - VisibleRows());
}

void HelpWindow::Draw() {
  Screen& screen = console_.screen();
  DrawWindow(screen, kLeft, kTop, kRight, kBottom, colours_, "ZEL Help", true);
  for (int row = 0; row < VisibleRows(); ++row) {
    const std::size_t k = static_cast<std::size_t>(first_ + row);
    if (k >= lines_.size()) break;
    screen.Write(kLeft + 2, kTop + 1 + row, colours_.body, lines_[k].substr(0, kHelpLineTextMax));
  }
}

void HelpWindow::Run() {
  Screen& screen = console_.screen();
  const SavedArea under = SaveWindowArea(screen, kLeft, kTop, kRight, kBottom);
  const CursorShape shape = screen.GetCursorShape();
  screen.SetCursorShape(CursorShape::kHidden);
  for (;;) {
    Draw();
    const KeyCode key = console_.ReadKey();
    if (key == keys::kEsc) break;
    if (key == keys::kLeftClick && CloseMarkHit(kLeft, kTop, console_.keyboard().MouseColumn(),
                                                console_.keyboard().MouseRow())) {
      break;
    }
    switch (key) {
      case keys::kUp:
      case keys::kWheelUp:
        first_ = std::max(0, first_ - 1);
        break;
      case keys::kDown:
      case keys::kWheelDown:
        first_ = std::min(LastFirstLine(), first_ + 1);
        break;
      case keys::kPgUp:
        first_ = std::max(0, first_ - VisibleRows());
        break;
      case keys::kPgDn:
        first_ = std::min(LastFirstLine(), first_ + VisibleRows());
        break;
      case keys::kHome:
      case keys::kCtrlPgUp:
        first_ = 0;
        break;
      case keys::kEnd:
      case keys::kCtrlPgDn:
        first_ = LastFirstLine();
        break;
      default:
        break;
    }
  }
  screen.Restore(under);
  screen.SetCursorShape(shape);
}

void ShowHelp(Console& console, const std::string& help_file_path, std::uint32_t topic_offset) {
  Screen& screen = console.screen();
  const int cursor_column = screen.CursorColumn();
  const int cursor_row = screen.CursorRow();
  const CursorShape cursor_shape = screen.GetCursorShape();
  const SavedArea status = screen.Save(1, kScreenRows, kScreenColumns, kScreenRows);
  screen.WritePlain(1, kScreenRows, std::string(kScreenColumns, ' '));

  std::vector<std::string> lines;
  if (!LoadHelpTopic(help_file_path, topic_offset, lines)) {
    ShowMissingHelpFile(console);
  } else {
    const bool reverse = DialogColours(console.IsMonochrome()).body == 0x70;
    screen.WritePlain(4, kScreenRows, HelpStatusText());
    HelpWindow window(console, std::move(lines), HelpColours(console.IsMonochrome(), reverse));
    window.Run();
  }

  screen.Restore(status);
  screen.SetCursor(cursor_column, cursor_row);
  screen.SetCursorShape(cursor_shape);
}

}  // namespace zel
