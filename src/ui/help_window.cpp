// The help viewer.
#include "ui/help_window.h"

#include "system/cp437.h"
#include "terminal/key_codes.h"
#include "ui/help_file.h"
#include "ui/help_topics.h"
#include "ui/saved_cursor_and_status.h"
#include "widgets/message_box.h"

namespace zel {
namespace {

// Shows one help topic and then puts the status line back. ShowHelp saves the cursor and status
// line, loads the topic, and then either runs an error box or writes the key hints from
// HelpStatusText and runs a HelpWindow, which hands its lines to a TextViewWindow for scrolling.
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
  box.AddButton("   ~O~k   ", keys::kAltO, 1);
  box.Run(console);
}

}  // namespace

// The text is cut to 68 characters, so with the added blank a line takes at most 69 of the 72
// columns from kLeft to kRight, frame included.
HelpWindow::HelpWindow(Console& console, std::vector<std::string> lines, WidgetColours colours)
    : console_(console), view_(kLeft, kTop, kRight, kBottom, "ZEL Help") {
  // One blank column between the frame and the text.
  for (std::string& line : lines) line = " " + line.substr(0, kHelpLineTextMax);
  view_.SetLines(std::move(lines));
  view_.SetColours(colours);
  view_.SetHomeEndByPage(true);
}

void HelpWindow::Run() { view_.Run(console_); }

void ShowHelp(Console& console, const std::string& help_file_path, std::uint32_t topic_offset) {
  Screen& screen = console.screen();
  // Must come before the hints are written, or they would be saved in place of the caller's status
  // line.
  SavedCursorAndStatus saved(screen);
  std::vector<std::string> lines;
  if (!LoadHelpTopic(help_file_path, topic_offset, lines)) {
    ShowMissingHelpFile(console);
  } else {
    // The help colours follow the body colour of the dialogs, so this is worked out on each call.
    const bool reverse = DialogColours(console.IsMonochrome()).body == 0x70;
    screen.WritePlain(4, kScreenRows, HelpStatusText());
    HelpWindow window(console, std::move(lines), HelpColours(console.IsMonochrome(), reverse));
    window.Run();
  }
  // Runs after both branches.
  saved.RestoreStatusLine();
}

}  // namespace zel
