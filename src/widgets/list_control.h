// A scrolling list inside a dialog form: a frame with a title, one item per row, a highlight
// bar, a scroll bar on the right edge when the items do not fit, and optionally marks (one
// item or any number, Space marks and clears).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "widgets/dialog_control.h"

namespace zel {

enum class ListMarking { kNone, kSingle, kMultiple };

class ListControl : public DialogControl {
 public:
  // The frame on the rectangle (form coordinates); the items inside it.
  ListControl(int left, int top, int right, int bottom, std::string title);

  // Items count from 1. Setting them clears the marks and highlights the first.
  void SetItems(std::vector<std::string> items);
  int ItemCount() const { return static_cast<int>(items_.size()); }
  const std::string& Item(int item) const { return items_[item - 1]; }
  void SetTitle(std::string title) { title_ = std::move(title); }

  void SetMarking(ListMarking marking) { marking_ = marking; }
  ListMarking Marking() const { return marking_; }
  bool IsMarked(int item) const { return marks_[item - 1]; }
  // With single marking, marking one item clears the others.
  void SetMarked(int item, bool marked);
  std::vector<int> Marked() const;  // in list order

  // The highlighted item, 0 when the list is empty.
  int Current() const { return current_; }
  void SetCurrent(int item);
  int TopItem() const { return top_; }
  int VisibleRows() const { return bottom_ - top_row_ - 1; }

  // Enter and a double click press the control (the form ends with its result).
  void SetPressOnEnter(bool press) { press_on_enter_ = press; }
  // Called after the highlight moved.
  using CursorHook = std::function<void(ListControl& list)>;
  void SetCursorHook(CursorHook hook) { cursor_hook_ = std::move(hook); }

  void Draw(Screen& screen, const DialogContext& context, bool focused) const override;
  bool TakesCharacters() const override { return true; }  // letters jump to items
  KeyUse HandleKey(KeyCode key, const DialogContext& context) override;
  bool Contains(const DialogContext& context, int column, int row) const override;
  KeyUse HandleClick(const DialogContext& context, int column, int row, bool double_click) override;

 private:
  void MoveTo(int item);
  void KeepVisible();

  int left_;
  int top_row_;
  int right_;
  int bottom_;
  std::string title_;
  std::vector<std::string> items_;
  std::vector<bool> marks_;
  ListMarking marking_ = ListMarking::kNone;
  int current_ = 0;
  int top_ = 1;
  bool press_on_enter_ = false;
  CursorHook cursor_hook_;
};

}  // namespace zel
