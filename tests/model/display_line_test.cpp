// Walking the log's display lines by function, and removing a function's lines.
#include "model/display_line.h"

#include <gtest/gtest.h>

namespace zel {
namespace {

// Two functions: lines 1-3 (index 1) and 4-5 (index 2); line text is its number.
class DisplayLineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A nonzero index marks the first line of a function, and 0 a line that continues it.
    const std::uint8_t indices[] = {1, 0, 0, 2, 0};
    int number = 1;
    for (const std::uint8_t index : indices) {
      list_.lines.push_back(
          DisplayLine{std::to_string(number++), 0, index, FunctionKind::kMinimized, kMarkNone});
    }
  }
  LineIterator Line(int number) { return std::next(list_.lines.begin(), number - 1); }
  // The end iterator has no line to read, so it is shown by a word of its own.
  std::string Text(LineIterator line) { return line == list_.lines.end() ? "end" : line->text; }
  DisplayLineList list_;
};

TEST_F(DisplayLineTest, FindsTheStartAndEndOfAFunction) {
  DisplayLines& lines = list_.lines;
  EXPECT_EQ(Text(FindFunctionStart(lines, Line(3))), "1");
  EXPECT_EQ(Text(FindFunctionStart(lines, Line(4))), "4");
  EXPECT_EQ(Text(FindFunctionStart(lines, Line(5))), "4");
  // The end of a function is its last line itself, not the line after it.
  EXPECT_EQ(Text(FunctionEnd(lines, Line(1))), "3");
  EXPECT_EQ(Text(FunctionEnd(lines, Line(2))), "3");
  EXPECT_EQ(Text(FunctionEnd(lines, Line(4))), "5");
}

TEST_F(DisplayLineTest, PreviousAndNextStartsIncludeTheLineItself) {
  DisplayLines& lines = list_.lines;
  EXPECT_EQ(Text(PreviousFunctionStart(lines, Line(4))), "4");
  EXPECT_EQ(Text(PreviousFunctionStart(lines, Line(3))), "1");
  EXPECT_EQ(Text(NextFunctionStart(lines, Line(2))), "4");
  EXPECT_EQ(Text(NextFunctionStart(lines, Line(5))), "end");
  Line(1)->function_index = 0;
  EXPECT_EQ(Text(PreviousFunctionStart(lines, Line(3))), "end");
  EXPECT_EQ(Text(FindFunctionStart(lines, Line(3))), "1");  // the first line if none
}

TEST_F(DisplayLineTest, RemovingAFunctionsLinesKeepsTheOthersAndTheWindowOnThem) {
  list_.top = Line(2);
  list_.current = Line(3);
  list_.current_number = 3;
  const LineIterator after = RemoveFunctionLines(list_, Line(1));
  EXPECT_EQ(Text(after), "4");
  EXPECT_EQ(list_.Count(), 2);
  EXPECT_EQ(Text(list_.top), "4");
  EXPECT_EQ(Text(list_.current), "4");
  EXPECT_EQ(list_.current_number, 1);
}

TEST_F(DisplayLineTest, RemovingTheLastFunctionMovesTheCurrentLineUp) {
  list_.top = Line(1);
  list_.current = Line(5);
  RemoveFunctionLines(list_, Line(4));
  EXPECT_EQ(list_.Count(), 3);
  EXPECT_EQ(Text(list_.top), "1");
  EXPECT_EQ(Text(list_.current), "3");
  EXPECT_EQ(list_.current_number, 3);
  // An emptied list has no current line: the iterator is the end and the number 0.
  RemoveFunctionLines(list_, Line(1));
  EXPECT_EQ(list_.Count(), 0);
  EXPECT_EQ(list_.current, list_.lines.end());
  EXPECT_EQ(list_.current_number, 0);
}

}  // namespace
}  // namespace zel
