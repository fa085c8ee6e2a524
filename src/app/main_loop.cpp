// A stand-in main screen until the log window takes over: row 1, the desktop, row 25;
// Alt-Y opens the file-type dialog, Alt-X ends the program.
#include "app/main_loop.h"

#include "app/file_types_dialog.h"

namespace zel {
namespace {

void DrawMainScreen(Console& console) {
  Screen& screen = console.screen();
  bool mono = console.IsMonochrome();
  Attribute bar = mono ? 0x70 : 0x30;
  Attribute hot = mono ? 0x7F : 0x34;
  Attribute desktop = mono ? 0x07 : 0x17;
  screen.Fill(1, 1, kScreenColumns, 1, bar);
  screen.WriteHighlighted(2, 1, bar, hot, " ~F~ile ");
  screen.Fill(1, 2, kScreenColumns, kScreenRows - 1, desktop);
  screen.Fill(1, kScreenRows, kScreenColumns, kScreenRows, bar);
  screen.WriteHighlighted(3, kScreenRows, bar, hot, "~Alt-Y~=File Types   ~Alt-X~=Exit");
  screen.SetCursorShape(CursorShape::kHidden);
}

}  // namespace

void RunMainLoop(Console& console, StartupState& state) {
  for (;;) {
    DrawMainScreen(console);
    KeyCode key = console.ReadKey();
    if (key == keys::kAltX) return;
    if (key == keys::kAltY) EditFileTypes(console, state.settings);
  }
}

}  // namespace zel
