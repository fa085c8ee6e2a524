// A group of radio buttons: a title and items of which one is chosen. Up and Down move the
// choice with the highlight, so what is highlighted is what is chosen; Space, an item's hot
// key or a click choose an item too.
#pragma once

#include <string>
#include <vector>

#include "widgets/item_group.h"

namespace zel {

class RadioGroup : public ItemGroup {
 public:
  // The title at (column, row), the items on the rows below it.
  RadioGroup(int column, int row, std::string title);

  // Items count from 1 in the order added.
  void AddItem(std::string text, KeyCode hot_key);
  // The chosen item (1-based); 0 when none is.
  int Selected() const { return selected_; }
  void SetSelected(int item);

  KeyUse HandleHotKey(KeyCode key) override;
  void OnFocus() override;
  bool TakesCharacters() const override { return false; }

 protected:
  bool ShowsMark(int item) const override { return item == selected_; }
  void Choose(int item) override { SetSelected(item); }
  void Moved(int item) override { SetSelected(item); }

 private:
  std::vector<KeyCode> hot_keys_;
  int selected_ = 0;
};

}  // namespace zel
