// Title lines of intersections and graphs.
#include "algebra/title_lines.h"

namespace zel {

// Builds the titles that name the functions from which another function was made. TitlePiece gives
// the wording for one function, using FirstTitleText where the function is named by its own title,
// and TitleLines joins such pieces into wrapped lines. Take hands the lines over, so it comes
// after the last Append.
std::string FirstTitleText(const FunctionRecord& function) {
  return function.title_lines.empty() ? std::string() : function.title_lines.front().text;
}

std::string TitlePiece(const FunctionRecord& function) {
  const std::string number = std::to_string(function.minimization_number);
  switch (function.kind) {
    case FunctionKind::kMinimized:
      return " Truth Table #" + number;
    case FunctionKind::kMinimizedComplement:
      return " Complement of Truth Table #" + number;
    case FunctionKind::kAssumptions:
      return " Assumptions for Truth Table #" + number;
    case FunctionKind::kHypothesis:
    case FunctionKind::kHypothesisComplement:
      return " " + FirstTitleText(function);
    case FunctionKind::kIntersection:
    case FunctionKind::kGraph:
      // The parentheses keep a nested title apart from its neighbours: a graph titled "A, B" is
      // named " (A, B)".
      return " (" + FirstTitleText(function) + ")";
    case FunctionKind::kTruthTable:
      break;
  }
  return " Truth Table";
}

TitleLines::TitleLines(FunctionKind kind, std::string first) : kind_(kind) {
  NewLine(std::move(first));
}

void TitleLines::Append(const std::string& piece) {
  std::string& last = lines_.back().text;
  // The constructor has already made one line, so back() is valid here. With 60 characters on the
  // line, a piece of 14 makes exactly 74 and still fits, while one of 15 starts a new line. Pieces
  // are moved whole and keep their leading blank.
  if (last.size() + piece.size() > kTitleWrapWidth) {
    NewLine(piece);
  } else {
    last += piece;
  }
}

void TitleLines::NewLine(std::string text) {
  if (text.size() > kDisplayLineWidth) text.resize(kDisplayLineWidth);
  DisplayLine line;
  line.text = std::move(text);
  line.emphasis = 1;
  line.kind = kind_;
  lines_.push_back(std::move(line));
}

}  // namespace zel
