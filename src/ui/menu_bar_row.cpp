// Row 1 of the main screen and of the editors.
#include "ui/menu_bar_row.h"

#include <string>

#include "system/cp437.h"

namespace zel {

// Draws row 1 and turns clicks and keys into key codes or menu commands. The painted text, the
// menu titles and the click ranges all depend on the columns in LogColours, so a column moved
// there must move in bar_text too. MenuBarCommand first turns a click into a key, then looks that
// key up like a typed one.
void PaintMenuBarRow(Screen& screen, const LogColours& colours) {
  screen.Fill(1, 1, kScreenColumns, 1, colours.bar);
  screen.Write(2, 1, colours.bar, "ZEL");
  screen.WriteChar(5, 1, colours.bar, cp437::kSingleVertical);
  screen.WriteHighlighted(7, 1, colours.bar, colours.bar_hot, colours.bar_text);
  screen.WriteChar(76, 1, colours.bar, cp437::kSingleVertical);
  screen.WriteHighlighted(kMenuBarStatusColumn, 1, colours.bar, colours.bar_hot, kLogStatusText);
}

MenuBar MakeMainMenuTitles(const LogColours& colours, bool with_methods) {
  MenuBar bar(1);
  // Each title text starts with blanks before its hot letter.
  const auto start = [](std::string_view title, int hot_column) {
    // The index of the first '~' equals the number of blanks before the hot letter: 8 - 1 = 7 in
    // the colour set, 11 - 3 = 8 in the monochrome one.
    return hot_column - static_cast<int>(title.find('~'));
  };
  bar.AddMenu(std::string(colours.file_title), start(colours.file_title, colours.file_column));
  bar.AddMenu(std::string(colours.edit_title), start(colours.edit_title, colours.edit_column));
  if (with_methods) {
    bar.AddMenu(std::string(colours.methods_title),
                start(colours.methods_title, colours.methods_column));
  }
  bar.SetBarAttributes(colours.bar, colours.bar_hot);
  return bar;
}

KeyCode MenuBarRowClick(const LogColours& colours, int column) {
  if (column >= colours.file_column && column <= colours.file_column + 3) return keys::kAltF;
  if (column >= colours.edit_column && column <= colours.edit_column + 3) return keys::kAltE;
  if (column >= colours.methods_column && column <= colours.methods_column + 6) return keys::kAltM;
  // These ranges follow kLogStatusText without its '~' marks, starting at column 56: "F1=Help"
  // fills 56 to 62, then two blanks, then "Alt-X=Quit" 65 to 74.
  if (column >= 56 && column <= 62) return keys::kF1;
  if (column >= 65 && column <= 74) return keys::kAltX;
  return keys::kNone;
}

KeyCode MenuBarCommand(Console& console, const LogColours& colours, MenuBar& menus, KeyCode key) {
  if (key == keys::kLeftClick) {
    if (console.keyboard().MouseRow() != 1) return keys::kNone;
    key = MenuBarRowClick(colours, console.keyboard().MouseColumn());
    if (key == keys::kNone) return key;
  }
  if (key == '/') key = keys::kAltF;
  if (const int menu = menus.MenuForKey(key); menu >= 0) key = menus.Run(console, menu);
  return key;
}

}  // namespace zel
