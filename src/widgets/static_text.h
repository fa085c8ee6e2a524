// A text written in a dialog form that takes no focus ("~" parts in the highlight attribute).
#pragma once

#include <string>

#include "widgets/dialog_control.h"

namespace zel {

class StaticText : public DialogControl {
 public:
  StaticText(int column, int row, std::string text);

  const std::string& Text() const { return text_; }
  void SetText(std::string text) { text_ = std::move(text); }
  // An attribute of its own instead of the form's body attribute (0: the body's).
  void SetAttribute(Attribute attribute) { attribute_ = attribute; }

  void Draw(Screen& screen, const DialogContext& context, bool focused) const override;
  bool CanFocus() const override { return false; }
  KeyUse HandleHotKey(KeyCode) override { return KeyUse::kIgnored; }
  bool Contains(const DialogContext&, int, int) const override { return false; }

 private:
  int column_;
  int row_;
  std::string text_;
  Attribute attribute_ = 0;
};

}  // namespace zel
