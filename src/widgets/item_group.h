// The common part of check lists and radio groups: a title and, on the rows below it, items
// each drawn after a mark box. Up and Down move the highlight (and leave the control at
// either end), Home and End go to the first and last item, Space or a click chooses one.
// Radio groups also choose the item the highlight is moved to.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "widgets/dialog_control.h"

namespace zel {

class ItemGroup : public DialogControl {
 public:
  // Items count from 1 in the order added.
  int ItemCount() const { return static_cast<int>(texts_.size()); }
  const std::string& ItemText(int item) const { return texts_[item - 1]; }
  int Highlighted() const { return cursor_; }

  void Draw(Screen& screen, const DialogContext& context, bool focused) const override;
  KeyUse HandleKey(KeyCode key, const DialogContext& context) override;
  bool Contains(const DialogContext& context, int column, int row) const override;
  KeyUse HandleClick(const DialogContext& context, int column, int row, bool double_click) override;

 protected:
  // The title at (column, row); `box` is drawn before each item ("[ ]"), with `mark` in its
  // middle on the items that are marked.
  ItemGroup(int column, int row, std::string title, std::string box, std::uint8_t mark);

  void AddText(std::string text) { texts_.push_back(std::move(text)); }
  void SetHighlighted(int item) { cursor_ = item; }
  virtual bool ShowsMark(int item) const = 0;
  // Space on an item or a click on it (the item is highlighted already).
  virtual void Choose(int item) = 0;
  // The highlight was moved to `item` with the keys; the base leaves the marks alone.
  virtual void Moved(int /*item*/) {}

 private:
  // The items' width: a blank, the box, a blank, the text and a blank.
  int Width() const;

  int column_;
  int row_;
  std::string title_;
  std::string box_;
  std::uint8_t mark_;
  std::vector<std::string> texts_;
  int cursor_ = 1;
};

}  // namespace zel
