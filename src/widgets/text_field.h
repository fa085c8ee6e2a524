// A one-line text field of a dialog form: a label, a visible width, a maximum length; typing
// inserts or overwrites by the form's insert mode.
#pragma once

#include <string>

#include "widgets/dialog_control.h"
#include "widgets/line_editor.h"

namespace zel {

class TextField : public DialogControl {
 public:
  // The field starts at (column, row); the label ends one blank before it.
  TextField(int column, int row, std::string label, int visible_width, int max_length);

  const std::string& Text() const { return editor_.Text(); }
  void SetText(std::string text) { editor_.SetText(std::move(text)); }
  // A text the program proposes (a mask, an output name): the first character typed
  // replaces it whole, unless the user moved the cursor, deleted or clicked into it first.
  void SetProposal(std::string text) { editor_.SetProposal(std::move(text)); }
  bool HoldsProposal() const { return editor_.HoldsProposal(); }
  const std::string& Label() const { return label_; }
  int Column() const { return column_; }
  int Row() const { return row_; }
  int VisibleWidth() const { return editor_.VisibleWidth(); }
  int MaxLength() const { return editor_.MaxLength(); }
  LineEditor& Editor() { return editor_; }

  // Only these characters may be typed (others are ignored); empty allows every one.
  void SetAllowedCharacters(std::string allowed) { allowed_ = std::move(allowed); }

  void Draw(Screen& screen, const DialogContext& context, bool focused) const override;
  bool CursorAt(const DialogContext& context, int& column, int& row) const override;
  bool TakesCharacters() const override { return true; }
  KeyUse HandleKey(KeyCode key, const DialogContext& context) override;
  bool Contains(const DialogContext& context, int column, int row) const override;
  KeyUse HandleClick(const DialogContext& context, int column, int row, bool double_click) override;

 private:
  int column_;
  int row_;
  std::string label_;
  LineEditor editor_;
  std::string allowed_;
};

}  // namespace zel
