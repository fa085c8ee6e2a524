// A stand-in main screen until the log window takes over: the menu bar on row 1, the desktop,
// row 25; Alt-Y opens the file-type dialog, Alt-X ends the program.
#include "app/main_loop.h"

#include "app/file_types_dialog.h"
#include "system/cp437.h"

namespace zel {
namespace {

constexpr const char* kStatusText = "~F1~=Help  ~Alt-X~=Quit";
constexpr const char* kDialogStatusText = "~Tab~=Next Field   ~Shift-Tab~=Prior Field ";

void DrawMainScreen(Console& console, const char* status, int status_column) {
  Screen& screen = console.screen();
  bool mono = console.IsMonochrome();
  Attribute bar = mono ? 0x70 : 0x71;
  Attribute hot = mono ? 0x0F : 0x74;
  const SavedArea indicators = screen.Save(78, 1, 79, 1);  // drawn by the idle procedure
  screen.Fill(1, 1, kScreenColumns, 1, bar);
  screen.Restore(indicators);
  screen.Write(2, 1, bar, "ZEL");
  screen.WriteChar(5, 1, bar, cp437::kSingleVertical);
  screen.WriteHighlighted(7, 1, bar, hot, mono ? "    ~F~ile" : " ~F~ile");
  screen.WriteHighlighted(status_column, 1, bar, hot, status);
  screen.WriteChar(76, 1, bar, cp437::kSingleVertical);
  screen.Fill(1, 2, kScreenColumns, kScreenRows - 1, mono ? 0x07 : 0x17,
              mono ? cp437::kLightShade : ' ');
  screen.Fill(1, kScreenRows, kScreenColumns, kScreenRows, bar);
  screen.SetCursorShape(CursorShape::kHidden);
}

}  // namespace

void RunMainLoop(Console& console, StartupState& state) {
  for (;;) {
    DrawMainScreen(console, kStatusText, 56);
    KeyCode key = console.ReadKey();
    if (key == keys::kAltX) return;
    if (key == keys::kAltY) {
      DrawMainScreen(console, kDialogStatusText, 32);
      EditFileTypes(console, state.settings);
    }
  }
}

}  // namespace zel
