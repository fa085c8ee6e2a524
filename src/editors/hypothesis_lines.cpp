// The lines of a hypothesis.
#include "editors/hypothesis_lines.h"

#include "editors/expression_rows.h"
#include "model/term_words.h"

namespace zel {

// Keeps the text and the two masks of a hypothesis line in step and prepares a record for the log.
// Column k of the text belongs to bit k - 1: "1" sets it in ones_mask, "0" in zeros_mask, and "-"
// in neither. FinishHypothesis relies on this, since blank lines are recognised by their masks
// alone. The remaining functions turn lines and variable names into text for the screen, the
// question and the listing.
Term BlankHypothesisLine(const FunctionRecord& record) { return NewTerm(0, 0, record); }

bool IsBlankHypothesisLine(const Term& line) { return line.ones_mask == 0 && line.zeros_mask == 0; }

void SetHypothesisCharacter(Term& line, int column, char character) {
  if (column < 1) return;
  const auto at = static_cast<std::size_t>(column - 1);
  // A text that is too short is filled up with dashes, which matches mask bits that are 0.
  if (at >= line.text.size()) line.text.resize(at + 1, '-');
  const Mask bit = static_cast<Mask>(1u << at);
  // Clearing the bit in both masks first means a variable can't be required as 1 and 0 at once.
  // Typing "0" over "1" in column 3 takes 4 out of ones_mask and puts it into zeros_mask.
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

bool FinishHypothesis(FunctionRecord& record, int number, bool add) {
  const int left = DropBlankHypothesisLines(record.terms);
  if (left > 0) std::fill(record.output_codes.begin(), record.output_codes.end(), OutputCode{0});
  // Until now this may have held the source's title, which HypothesisQuestionLines needs, so it is
  // cleared after the question.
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
    // An empty name gives a blank, so later initials stay above their columns.
    initials += name.empty() ? ' ' : name[0];
  }
  return initials;
}

std::array<std::string, 2> HypothesisExpressionRows(const FunctionRecord& record,
                                                    const Term& line) {
  constexpr int kLimit = 76;
  return ExpressionRows(TermWords(line.text, std::span(record.variable_names).first(record.n)),
                        kLimit);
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
