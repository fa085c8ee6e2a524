// The lines of a hypothesis.
#include "editors/hypothesis_lines.h"

#include "system/cp437.h"

namespace zel {

// Holds the rules for hypothesis lines, apart from any window. Each line is kept twice, as text
// and as two bit masks, and SetHypothesisCharacter changes both together so that the blank test
// can rely on the masks alone. FinishHypothesis drops blank lines and settles the title, while the
// remaining functions turn the record and its lines into text for the screen, the question and the
// listing.
Term BlankHypothesisLine(const FunctionRecord& record) { return NewTerm(0, 0, record); }

bool IsBlankHypothesisLine(const Term& line) { return line.ones_mask == 0 && line.zeros_mask == 0; }

// Bit 0 belongs to column 1. Writing '0' at column 3 of "1--" sets bit 4 in zeros_mask and gives
// "1-0". The column must lie within the bits of Mask.
void SetHypothesisCharacter(Term& line, int column, char character) {
  if (column < 1) return;
  const auto at = static_cast<std::size_t>(column - 1);
  if (at >= line.text.size()) line.text.resize(at + 1, '-');
  const Mask bit = static_cast<Mask>(1u << at);
  // The bit is cleared in both masks first, so a variable can never be required as 1 and 0 at
  // once.
  line.ones_mask = static_cast<Mask>(line.ones_mask & ~bit);
  line.zeros_mask = static_cast<Mask>(line.zeros_mask & ~bit);
  if (character == '1') {
    line.ones_mask = static_cast<Mask>(line.ones_mask | bit);
  } else if (character == '0') {
    line.zeros_mask = static_cast<Mask>(line.zeros_mask | bit);
  } else {
    character = '-';
  }
  line.text[at] = character;
}

int DropBlankHypothesisLines(std::list<Term>& lines) {
  lines.remove_if(IsBlankHypothesisLine);
  return static_cast<int>(lines.size());
}

// Blank lines go first because the count of the rest decides everything after. The old title is
// cleared even when nothing is added.
bool FinishHypothesis(FunctionRecord& record, int number, bool add) {
  const int left = DropBlankHypothesisLines(record.terms);
  if (left > 0) std::fill(record.output_codes.begin(), record.output_codes.end(), OutputCode{0});
  record.title_lines.clear();
  if (!add || left == 0) return false;
  DisplayLine title;
  title.text = "Hypothesis H" + std::to_string(number);
  title.emphasis = 1;
  title.kind = FunctionKind::kHypothesis;
  record.title_lines.push_back(std::move(title));
  return true;
}

std::string VariableInitials(const FunctionRecord& record) {
  std::string initials;
  for (int k = 0; k < record.n; ++k) {
    const std::string& name = record.variable_names[static_cast<std::size_t>(k)];
    // An empty name still takes one blank, which keeps later initials above their own columns.
    initials += name.empty() ? ' ' : name[0];
  }
  return initials;
}

std::array<std::string, 2> HypothesisExpressionRows(const FunctionRecord& record,
                                                    const Term& line) {
  constexpr int kFirstColumn = 4;
  constexpr int kLastColumn = 76;
  std::array<std::string, 2> rows;
  std::size_t row = 0;
  int column = kFirstColumn;
  const int n = std::min<int>(record.n, static_cast<int>(line.text.size()));
  for (int k = 1; k <= n; ++k) {
    const char value = line.text[static_cast<std::size_t>(k - 1)];
    if (value == '-') continue;
    const std::string& name = record.variable_names[static_cast<std::size_t>(k - 1)];
    const int length = static_cast<int>(name.size());
    // A name may end its count at 76: from column 70, length 6 stays and length 7 moves down. The
    // second row has no further break.
    if (column + length > kLastColumn && row == 0) {
      row = 1;
      column = kFirstColumn;
    }
    std::string& text = rows[row];
    // Pads up to `column`, which puts one blank between names. A 0 shows the name in lower case, a
    // 1 as it is.
    text.resize(static_cast<std::size_t>(column - kFirstColumn), ' ');
    text += value == '0' ? cp437::ToLower(name) : name;
    column += length + 1;
  }
  return rows;
}

std::vector<std::string> HypothesisQuestionLines(const FunctionRecord& record) {
  std::vector<std::string> lines = {""};
  if (record.title_lines.empty()) {
    lines.push_back(" Would You Like to ADD this New Hypothesis to the Log, ");
  } else {
    lines.push_back(" Would You Like to ADD this Edited Version of ");
    lines.push_back(" " + record.title_lines.front().text + " to the Log, ");
  }
  lines.push_back(" CANCEL all editing changes and Return to the Log, or ");
  lines.push_back(" continue to EDIT this Hypothesis? ");
  lines.push_back("");
  return lines;
}

std::vector<std::string> HypothesisListingBody(const FunctionRecord& record,
                                               const std::list<Term>& lines) {
  std::vector<std::string> body = {"Hypothesis:", "", "  " + VariableInitials(record)};
  for (const Term& line : lines) body.push_back("  " + line.text);
  return body;
}

}  // namespace zel
