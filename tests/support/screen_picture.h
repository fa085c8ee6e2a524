// Screens compared with pictures: a test writes the rows it expects as a raw string, one line
// per row, and gets both pictures side by side when they differ.
//
//   EXPECT_TRUE(RowsShow(terminal, 3, R"(
//   line 1
//   line 2
//   )"));
//
// The screen's code page 437 is written in UTF-8 (box lines, arrows, the marker ►), a
// picture's first line break and its last line (blanks up to the closing quote) are not rows,
// and blanks at the end of a row are not compared. Attributes are compared the same way,
// each cell drawn as the legend's character for its attribute ('?' for one not in it).
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "terminal/screen.h"
#include "terminal/scripted_terminal.h"

namespace zel::testing_support {

// The rows of a picture written as a raw string.
std::vector<std::string> PictureRows(std::string_view picture);

// `count` rows from `first_row`, columns `left` to `right`, as UTF-8 text (trailing blanks
// cut).
std::vector<std::string> ScreenRows(const Screen& screen, int first_row, int count, int left = 1,
                                    int right = kScreenColumns);

// True when the rows from `first_row` show the picture (columns `left` to `right`).
::testing::AssertionResult RowsShow(const Screen& screen, int first_row, std::string_view picture,
                                    int left = 1, int right = kScreenColumns);
inline ::testing::AssertionResult RowsShow(const ScriptedTerminal& terminal, int first_row,
                                           std::string_view picture, int left = 1,
                                           int right = kScreenColumns) {
  return RowsShow(terminal.Shown(), first_row, picture, left, right);
}

using AttributeLegend = std::map<Attribute, char>;

// The attributes of the rows as the legend's characters (trailing blanks cut).
std::vector<std::string> AttributeRows(const Screen& screen, const AttributeLegend& legend,
                                       int first_row, int count, int left = 1,
                                       int right = kScreenColumns);

// True when the attributes of the rows from `first_row` show the picture.
::testing::AssertionResult AttributesShow(const Screen& screen, const AttributeLegend& legend,
                                          int first_row, std::string_view picture, int left = 1,
                                          int right = kScreenColumns);
inline ::testing::AssertionResult AttributesShow(const ScriptedTerminal& terminal,
                                                 const AttributeLegend& legend, int first_row,
                                                 std::string_view picture, int left = 1,
                                                 int right = kScreenColumns) {
  return AttributesShow(terminal.Shown(), legend, first_row, picture, left, right);
}

}  // namespace zel::testing_support
