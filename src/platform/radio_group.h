// A group of radio buttons: a title and items of which one is chosen. Up and Down move the
// highlight, Space chooses the highlighted item, an item's hot key or a click chooses it.
#pragma once

#include <string>
#include <vector>

#include "platform/dialog_control.h"

namespace zel {

class RadioGroup : public DialogControl {
 public:
  // The title at (column, row), the items on the rows below it.
  RadioGroup(int column, int row, std::string title);

  // Items count from 1 in the order added.
  void AddItem(std::string text, KeyCode hot_key);
  int ItemCount() const { return static_cast<int>(items_.size()); }
  // The chosen item (1-based); 0 when none is.
  int Selected() const { return selected_; }
  void SetSelected(int item);
  int Highlighted() const { return cursor_; }

  void Draw(Screen& screen, const DialogContext& context, bool focused) const override;
  KeyUse HandleKey(KeyCode key, const DialogContext& context) override;
  KeyUse HandleHotKey(KeyCode key) override;
  bool Contains(const DialogContext& context, int column, int row) const override;
  KeyUse HandleClick(const DialogContext& context, int column, int row, bool double_click) override;
  void OnFocus() override;
  bool TakesCharacters() const override { return false; }

 private:
  struct Item {
    std::string text;
    KeyCode hot_key;
  };
  int Width() const;

  int column_;
  int row_;
  std::string title_;
  std::vector<Item> items_;
  int selected_ = 0;
  int cursor_ = 1;
};

}  // namespace zel
