// The pull-down menu bar: titles on the bar row, each with a menu of items (text with the hot
// letter between "~", the command key the item stands for, a hint for row 25, a separator
// line under it). Run opens one menu pulled down and answers the command key of the chosen
// item, or keys::kNone after Esc or a click outside; F1 closes the menu and answers F1.
#pragma once

#include <string>
#include <vector>

#include "terminal/console.h"
#include "widgets/widget_colours.h"

namespace zel {

struct MenuItem {
  std::string text;  // " ~O~pen data file "
  KeyCode command = keys::kNone;
  std::string hint;
  bool separator_after = false;
};

class MenuBar {
 public:
  explicit MenuBar(int row = 1);

  // A menu whose title text (" ~F~ile     ") is drawn from `column` of the bar row; returns
  // its index.
  int AddMenu(std::string title, int column);
  void AddItem(int menu, std::string text, KeyCode command, std::string hint,
               bool separator_after = false);
  int MenuCount() const { return static_cast<int>(menus_.size()); }
  const std::vector<MenuItem>& Items(int menu) const { return menus_[menu].items; }

  // The bar's attributes (normal, hot letters) and the pull-down look; defaults follow the
  // display of the console at Run.
  void SetBarAttributes(Attribute normal, Attribute hot);
  void SetColours(const WidgetColours& colours);
  // Hints on row 25 from this column.
  void SetHintColumn(int column) { hint_column_ = column; }

  // The menu whose title has the hot letter of an Alt key (Alt-F: " ~F~ile "), or -1.
  int MenuForKey(KeyCode key) const;
  // The menu whose title covers a column of the bar row, or -1.
  int MenuAtColumn(int column) const;

  // Draws every title on the bar row (the rest of the row is the caller's).
  void DrawTitles(Screen& screen) const;

  // Opens `menu` and lets the user choose. The bar row, row 25 and the screen under the
  // menu are put back afterwards.
  KeyCode Run(Console& console, int menu);

 private:
  struct Menu {
    std::string title;
    int column;
    std::vector<MenuItem> items;
  };
  struct Box {
    int left, top, right, bottom;
  };
  Box BoxOf(int menu) const;
  // Screen row of an item of a menu.
  int ItemRow(int menu, int item) const;
  void DrawMenu(Screen& screen, int menu, int item) const;
  void ShowHint(Screen& screen, int menu, int item) const;
  void ChooseDefaults(const Console& console);

  int row_;
  std::vector<Menu> menus_;
  Attribute bar_ = 0;
  Attribute bar_hot_ = 0;
  bool has_bar_ = false;
  WidgetColours colours_;
  bool has_colours_ = false;
  int hint_column_ = 3;
};

}  // namespace zel
