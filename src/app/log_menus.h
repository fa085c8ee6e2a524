// The three pull-down menus of the main screen.
#pragma once

#include "widgets/menu_bar.h"
#include "widgets/widget_colours.h"

namespace zel {

// Indices of the menus in the bar.
inline constexpr int kFileMenu = 0;
inline constexpr int kEditMenu = 1;
inline constexpr int kMethodsMenu = 2;

// The File, Edit and Methods menus with every item, at the title positions of the set.
MenuBar MakeLogMenuBar(const LogColours& colours);

}  // namespace zel
