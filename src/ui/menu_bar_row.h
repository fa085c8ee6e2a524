// Row 1 of the main screen and of the editors: "ZEL", the File, Edit and Methods titles, the
// status text, and what a click on it stands for.
#pragma once

#include <string_view>

#include "terminal/console.h"
#include "terminal/key_codes.h"
#include "terminal/screen.h"
#include "widgets/menu_bar.h"
#include "widgets/widget_colours.h"

namespace zel {

inline constexpr std::string_view kLogStatusText = "~F1~=Help  ~Alt-X~=Quit";
inline constexpr int kMenuBarStatusColumn = 56;

// The bar: "ZEL", a vertical bar, the titles, another vertical bar at column 76 and the
// status text at column 56.
void PaintMenuBarRow(Screen& screen, const LogColours& colours);

// A menu bar with the File, Edit and Methods titles at the places of the set (menus 0, 1, 2;
// their items are the caller's); without Methods for the editors that have only two menus.
MenuBar MakeMainMenuTitles(const LogColours& colours, bool with_methods = true);

// A left click at `column` of row 1: Alt-F, Alt-E or Alt-M over a title, F1 over
// "F1=Help", Alt-X over "Alt-X=Quit"; kNone elsewhere.
KeyCode MenuBarRowClick(const LogColours& colours, int column);

// What a key stands for in the log and the editors: a left click on row 1 becomes the menu
// title, F1 or Alt-X under it (a click elsewhere: keys::kNone); "/" and the menu keys open
// their menu and answer the command of the item chosen (keys::kNone after Esc); any other key
// stands for itself.
KeyCode MenuBarCommand(Console& console, const LogColours& colours, MenuBar& menus, KeyCode key);

}  // namespace zel
