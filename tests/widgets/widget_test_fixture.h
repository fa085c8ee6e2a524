// A scripted console for the widget tests: keys go in, the screen shown at the last key wait
// comes out.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "terminal/console.h"
#include "terminal/scripted_terminal.h"

namespace zel {

class WidgetTest : public ::testing::Test {
 protected:
  // Text shown at the last key wait.
  std::string Row(int row) const { return terminal.Row(row); }
  std::string Text(int column, int row, int length) const {
    return terminal.Shown().ReadText(column, row, length);
  }
  Attribute AttrAt(int column, int row) const { return terminal.AttributeAt(column, row); }
  std::uint8_t CharAt(int column, int row) const { return terminal.CharAt(column, row); }
  // The row on which a text is shown, 0 when it is nowhere.
  int FindRow(const std::string& text) const {
    for (int row = 1; row <= kScreenRows; ++row)
      if (Row(row).find(text) != std::string::npos) return row;
    return 0;
  }
  int FindColumn(const std::string& text) const {
    const int row = FindRow(text);
    return row == 0 ? 0 : static_cast<int>(Row(row).find(text)) + 1;
  }

  ScriptedTerminal terminal;
  Console console{terminal};
};

}  // namespace zel
