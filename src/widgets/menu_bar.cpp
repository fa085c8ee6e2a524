// The pull-down menu bar.
#include "widgets/menu_bar.h"

#include <algorithm>
#include <cctype>

#include "system/cp437.h"
#include "widgets/widget_drawing.h"

namespace zel {

namespace {
// Shows a row of titles and runs one pulled-down menu at a time until a command is chosen or the
// menu closes. AddMenu and AddItem fill the table first; Run then settles the colours, saves the
// two rows it overwrites and loops. Its outer loop opens the box of one menu, and its inner loop
// redraws that box and reads keys until the menu changes or ends. BoxOf and ItemRow work out
// positions from the table on each call, so drawing and mouse clicks agree.
constexpr std::uint8_t kTeeRight = 195;  // ├
constexpr std::uint8_t kTeeLeft = 180;   // ┤
}  // namespace

MenuBar::MenuBar(int row) : row_(row) {}

int MenuBar::AddMenu(std::string title, int column) {
  menus_.push_back({std::move(title), column, {}});
  return MenuCount() - 1;
}

// `menu` is an index from AddMenu and is not checked here.
void MenuBar::AddItem(int menu, std::string text, KeyCode command, std::string hint,
                      bool separator_after) {
  menus_[menu].items.push_back({std::move(text), command, std::move(hint), separator_after});
}

void MenuBar::SetBarAttributes(Attribute normal, Attribute hot) {
  bar_ = normal;
  bar_hot_ = hot;
  has_bar_ = true;
}

void MenuBar::SetColours(const WidgetColours& colours) {
  colours_ = colours;
  has_colours_ = true;
}

// Fills in only what the setters left open. The flags stay false, so each Run chooses again for
// the console it is given.
void MenuBar::ChooseDefaults(const Console& console) {
  const bool mono = console.IsMonochrome();
  if (!has_bar_) {
    bar_ = LogColoursFor(mono).bar;
    bar_hot_ = LogColoursFor(mono).bar_hot;
  }
  if (!has_colours_) colours_ = MenuColours(mono);
}

int MenuBar::MenuForKey(KeyCode key) const {
  const char letter = keys::AltKeyChar(key);
  // Tested first so that a key without an Alt letter is never compared with the titles. If two
  // titles share a letter, the first one wins.
  if (letter == 0) return -1;
  for (int i = 0; i < MenuCount(); ++i)
    if (HotLetter(menus_[i].title) == letter) return i;
  return -1;
}

int MenuBar::MenuAtColumn(int column) const {
  for (int i = 0; i < MenuCount(); ++i) {
    const int first = menus_[i].column;
    // The end is exclusive: a title at column 10 with 8 visible characters covers columns 10 to
    // 17.
    if (column >= first && column < first + VisibleLength(menus_[i].title)) return i;
  }
  return -1;
}

void MenuBar::DrawTitles(Screen& screen) const {
  for (const Menu& menu : menus_)
    screen.WriteHighlighted(menu.column, row_, bar_, bar_hot_, menu.title);
}

MenuBar::Box MenuBar::BoxOf(int menu) const {
  const Menu& m = menus_[menu];
  int width = 0;
  int separators = 0;
  for (const MenuItem& item : m.items) {
    width = std::max(width, VisibleLength(item.text));
    // A separator after the last item takes no row, because the frame follows there. Comparing
    // addresses works only while the loop takes the items by reference.
    if (item.separator_after && &item != &m.items.back()) ++separators;
  }
  Box box;
  box.left = m.column;
  box.right = box.left + width + 1;
  // A box that reaches 3 columns too far moves 3 columns left and keeps its width, so it may start
  // left of its title.
  if (box.right > kScreenColumns - 2) {  // keep the box and its shadow on the screen
    box.left -= box.right - (kScreenColumns - 2);
    box.right = kScreenColumns - 2;
  }
  box.top = row_ + 1;
  // Under row 1, 4 items and 1 separator give top 2 and bottom 2 + 4 + 1 + 1 = 8, with the
  // contents on rows 3 to 7.
  box.bottom = box.top + static_cast<int>(m.items.size()) + separators + 1;
  return box;
}

int MenuBar::ItemRow(int menu, int item) const {
  int row = BoxOf(menu).top + 1;
  // An earlier item with a separator takes two rows, so after one such item the next stands at top
  // + 3.
  for (int i = 0; i < item; ++i) row += menus_[menu].items[i].separator_after ? 2 : 1;
  return row;
}

void MenuBar::DrawMenu(Screen& screen, int menu, int item) const {
  const Menu& m = menus_[menu];
  // The titles are redrawn first so that the one highlighted for the previous menu gets its bar
  // colours back.
  DrawTitles(screen);
  screen.WriteHighlighted(m.column, row_, colours_.list_bar, colours_.button_hot, m.title);
  const Box box = BoxOf(menu);
  screen.Box(box.left, box.top, box.right, box.bottom, colours_.frame, BoxStyle::kSingle, true);
  screen.Shadow(box.left, box.top, box.right, box.bottom);
  const int width = box.right - box.left - 1;
  for (int i = 0; i < static_cast<int>(m.items.size()); ++i) {
    const int row = ItemRow(menu, i);
    const bool bar = i == item;
    const Attribute normal = bar ? colours_.list_bar : colours_.body;
    // The blanks carry the highlight across the full inner width, also where the text is shorter.
    screen.WriteChar(box.left + 1, row, normal, ' ', width);
    screen.WriteHighlighted(box.left + 1, row, normal,
                            bar ? colours_.button_hot : colours_.highlight, m.items[i].text);
    if (m.items[i].separator_after && i + 1 < static_cast<int>(m.items.size())) {
      screen.WriteChar(box.left, row + 1, colours_.frame, kTeeRight);
      screen.WriteChar(box.left + 1, row + 1, colours_.frame, cp437::kSingleHorizontal, width);
      screen.WriteChar(box.right, row + 1, colours_.frame, kTeeLeft);
    }
  }
}

void MenuBar::ShowHint(Screen& screen, int menu, int item) const {
  // Clearing the row removes the rest of a longer hint. The range check also covers a menu without
  // items, where `item` is 0.
  screen.Fill(1, kScreenRows, kScreenColumns, kScreenRows, colours_.hint);
  if (item >= 0 && item < static_cast<int>(menus_[menu].items.size()))
    screen.WriteHighlighted(hint_column_, kScreenRows, colours_.hint, colours_.hint_highlight,
                            menus_[menu].items[item].hint);
}

KeyCode MenuBar::Run(Console& console, int menu) {
  if (menu < 0 || menu >= MenuCount()) return keys::kNone;
  ChooseDefaults(console);
  Screen& screen = console.screen();
  // These rows are used by every menu opened in this run, so they are saved once; the area under a
  // box is saved for each menu.
  const SavedArea bar_row = screen.Save(1, row_, kScreenColumns, row_);
  const SavedArea status_row = screen.Save(1, kScreenRows, kScreenColumns, kScreenRows);
  const CursorShape cursor_shape = screen.GetCursorShape();
  screen.SetCursorShape(CursorShape::kHidden);

  KeyCode chosen = keys::kNone;
  int item = 0;
  bool done = false;
  while (!done) {
    const Box box = BoxOf(menu);
    const SavedArea under = SaveWindowArea(screen, box.left, box.top, box.right, box.bottom);
    const int count = static_cast<int>(menus_[menu].items.size());
    int next_menu = menu;
    while (!done && next_menu == menu) {
      DrawMenu(screen, menu, item);
      ShowHint(screen, menu, item);
      const KeyCode key = console.ReadKey();
      switch (key) {
        case keys::kEsc:
          done = true;
          break;
        case keys::kF1:  // help: the menu closes and the caller shows its help
          chosen = keys::kF1;
          done = true;
          break;
        case keys::kUp:
          // Adding count - 1 steps back without going negative: with 5 items, 0 becomes 4. The
          // test on count avoids a remainder by zero.
          if (count > 0) item = (item + count - 1) % count;
          break;
        case keys::kDown:
          if (count > 0) item = (item + 1) % count;
          break;
        case keys::kHome:
        case keys::kPgUp:
          item = 0;
          break;
        case keys::kEnd:
        case keys::kPgDn:
          item = std::max(0, count - 1);
          break;
        case keys::kLeft:
          // With a single menu this gives the same index, so the inner loop goes on and the
          // highlighted item stays.
          next_menu = (menu + MenuCount() - 1) % MenuCount();
          break;
        case keys::kRight:
          next_menu = (menu + 1) % MenuCount();
          break;
        case keys::kEnter:
          if (count > 0) {
            chosen = menus_[menu].items[item].command;
            done = true;
          }
          break;
        case keys::kLeftClick: {
          const int column = console.keyboard().MouseColumn();
          const int row = console.keyboard().MouseRow();
          if (row == row_) {
            // A click on the open menu's own title changes nothing, one on another title switches
            // to it, and one beside the titles closes the menu.
            const int other = MenuAtColumn(column);
            if (other < 0) done = true;
            next_menu = other < 0 ? menu : other;
            break;
          }
          if (column > box.left && column < box.right) {
            for (int i = 0; i < count; ++i) {
              if (ItemRow(menu, i) == row) {
                chosen = menus_[menu].items[i].command;
                done = true;
              }
            }
            if (row > box.top && row < box.bottom) break;  // a separator: nothing
          }
          // The frame counts as outside, since the tests above accept only positions strictly
          // within it.
          if (!done) done = true;  // a click outside closes the menu
          break;
        }
        default: {
          // Menu titles come before items, so an Alt letter used by both switches menus.
          if (const int other = MenuForKey(key); other >= 0) {
            next_menu = other;
            break;
          }
          // The hot letter of an item, plain or with Alt.
          char letter = keys::AltKeyChar(key);
          // A plain character is turned to upper case before the comparison, so o and O act alike.
          if (letter == 0 && keys::IsCharacterKey(key))
            letter = static_cast<char>(std::toupper(key));
          if (letter == 0) break;
          for (int i = 0; i < count; ++i) {
            if (HotLetter(menus_[menu].items[i].text) == letter) {
              chosen = menus_[menu].items[i].command;
              done = true;
              break;
            }
          }
          break;
        }
      }
    }
    // The box is removed before the next menu saves its own area; otherwise that copy could
    // contain parts of this box.
    screen.Restore(under);
    if (next_menu != menu) {
      menu = next_menu;
      item = 0;
    }
  }
  screen.Restore(bar_row);
  screen.Restore(status_row);
  screen.SetCursorShape(cursor_shape);
  return chosen;
}

}  // namespace zel
