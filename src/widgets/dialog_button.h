// A button of a dialog form: its text with the hot letter between "~", its hot key and the
// result the form ends with when it is pressed (Enter, Space, the hot key or a click).
#pragma once

#include <string>

#include "widgets/dialog_control.h"

namespace zel {

class DialogButton : public DialogControl {
 public:
  DialogButton(int column, int row, std::string text, KeyCode hot_key, int result);

  const std::string& Text() const { return text_; }
  int Column() const { return column_; }
  int Row() const { return row_; }

  void Draw(Screen& screen, const DialogContext& context, bool focused) const override;
  KeyUse HandleKey(KeyCode key, const DialogContext& context) override;
  KeyUse HandleHotKey(KeyCode key) override;
  bool Contains(const DialogContext& context, int column, int row) const override;
  KeyUse HandleClick(const DialogContext& context, int column, int row, bool double_click) override;

 private:
  int column_;
  int row_;
  std::string text_;
};

}  // namespace zel
