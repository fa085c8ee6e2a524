// A check list.
#include "widgets/check_list.h"

#include "system/cp437.h"

namespace zel {

// Keeps the id and mark of each item beside the texts held by ItemGroup; AddItem extends both, so
// their numbering agrees.
CheckList::CheckList(int column, int row, std::string title)
    : ItemGroup(column, row, std::move(title), "[ ]", cp437::kCheckMark) {}

void CheckList::AddItem(std::string text, int item_id, bool marked) {
  AddText(std::move(text));
  items_.push_back({item_id, marked});
}

// With duplicate ids the first item wins.
int CheckList::FindItem(int item_id) const {
  for (int i = 1; i <= ItemCount(); ++i)
    if (items_[i - 1].id == item_id) return i;
  return 0;
}

}  // namespace zel
