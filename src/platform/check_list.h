// A check list: a title and items that are marked or clear, each with a number of the
// caller's. Up and Down move the highlight, Space or a click marks or clears it.
#pragma once

#include <string>
#include <vector>

#include "platform/dialog_control.h"

namespace zel {

class CheckList : public DialogControl {
 public:
  // The title at (column, row), the items on the rows below it.
  CheckList(int column, int row, std::string title);

  // Items count from 1 in the order added.
  void AddItem(std::string text, int item_id, bool marked = false);
  int ItemCount() const { return static_cast<int>(items_.size()); }
  int ItemId(int item) const { return items_[item - 1].id; }
  const std::string& ItemText(int item) const { return items_[item - 1].text; }
  // The item of a number, 0 when there is none.
  int FindItem(int item_id) const;
  bool IsMarked(int item) const { return items_[item - 1].marked; }
  void SetMarked(int item, bool marked) { items_[item - 1].marked = marked; }
  void Toggle(int item) { items_[item - 1].marked = !items_[item - 1].marked; }
  int Highlighted() const { return cursor_; }

  void Draw(Screen& screen, const DialogContext& context, bool focused) const override;
  KeyUse HandleKey(KeyCode key, const DialogContext& context) override;
  bool Contains(const DialogContext& context, int column, int row) const override;
  KeyUse HandleClick(const DialogContext& context, int column, int row, bool double_click) override;

 private:
  struct Item {
    std::string text;
    int id;
    bool marked;
  };
  int Width() const;

  int column_;
  int row_;
  std::string title_;
  std::vector<Item> items_;
  int cursor_ = 1;
};

}  // namespace zel
