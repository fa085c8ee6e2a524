// The title lines of intersections and graphs: pieces naming functions, joined on lines that
// wrap before 74 characters.
#pragma once

#include <string>
#include <vector>

#include "model/display_line.h"
#include "model/function_record.h"

namespace zel {

inline constexpr std::size_t kTitleWrapWidth = 74;

// How a function is named inside another function's title: " Truth Table #2",
// " Complement of Truth Table #2", " Assumptions for Truth Table #2", or " " and the first
// title line of a hypothesis or its complement; an intersection or a graph is named by its
// first title line in parentheses.
std::string TitlePiece(const FunctionRecord& function);

// The first title line's text, empty when the function has none.
std::string FirstTitleText(const FunctionRecord& function);

// Collects the lines: each is bright and of the given kind.
class TitleLines {
 public:
  TitleLines(FunctionKind kind, std::string first);
  // Appends to the last line, or starts a new line with the piece when the last line would
  // pass the wrap width.
  void Append(const std::string& piece);
  std::vector<DisplayLine> Take() { return std::move(lines_); }

 private:
  void NewLine(std::string text);

  FunctionKind kind_;
  std::vector<DisplayLine> lines_;
};

}  // namespace zel
