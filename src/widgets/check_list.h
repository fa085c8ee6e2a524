// A check list: a title and items that are marked or clear, each with a number of the
// caller's. Up and Down move the highlight, Space or a click marks or clears it.
#pragma once

#include <string>
#include <vector>

#include "widgets/item_group.h"

namespace zel {

class CheckList : public ItemGroup {
 public:
  // The title at (column, row), the items on the rows below it.
  CheckList(int column, int row, std::string title);

  // Items count from 1 in the order added.
  void AddItem(std::string text, int item_id, bool marked = false);
  int ItemId(int item) const { return items_[item - 1].id; }
  // The item of a number, 0 when there is none.
  int FindItem(int item_id) const;
  bool IsMarked(int item) const { return items_[item - 1].marked; }
  void SetMarked(int item, bool marked) { items_[item - 1].marked = marked; }
  void Toggle(int item) { items_[item - 1].marked = !items_[item - 1].marked; }

 protected:
  bool ShowsMark(int item) const override { return IsMarked(item); }
  void Choose(int item) override { Toggle(item); }

 private:
  struct Item {
    int id;
    bool marked;
  };
  std::vector<Item> items_;
};

}  // namespace zel
