// The lines of a hypothesis as the hypothesis editor keeps them: terms whose text has one
// character "1", "0" or "-" per model variable and whose masks always agree with it; what
// leaving the editor does to them; the question asked then; and the listing body.
#pragma once

#include <array>
#include <list>
#include <string>
#include <vector>

#include "model/function_record.h"

namespace zel {

// A line of n dashes, both masks 0.
Term BlankHypothesisLine(const FunctionRecord& record);
bool IsBlankHypothesisLine(const Term& line);
// Character `column` (1-based) of the line := "1", "0" or "-", with its mask bits.
void SetHypothesisCharacter(Term& line, int column, char character);

// Frees the blank lines, keeping the others in their order; returns how many are left.
int DropBlankHypothesisLines(std::list<Term>& lines);

// What leaving with Add, Cancel or no change does to the record: blank lines dropped, then,
// when a line is left, the output codes all 0 and (after Add) the one title line
// "Hypothesis H" + number; otherwise no title line. True when the hypothesis is to be added:
// Add with at least one line left.
bool FinishHypothesis(FunctionRecord& record, int number, bool add);

// The first letters of the model variables' names.
std::string VariableInitials(const FunctionRecord& record);

// The current line as a product of variable names on the two expression rows: each row's
// text from column 4 (a name that would pass column 76 starts the second row).
std::array<std::string, 2> HypothesisExpressionRows(const FunctionRecord& record, const Term& line);

// The lines of the question asked when leaving after changes: for a new hypothesis (the
// record has no title line) or an edited one (named by the source's first title line).
std::vector<std::string> HypothesisQuestionLines(const FunctionRecord& record);

// The listing body: "Hypothesis:", an empty line, the initials, then every line, each after
// two blanks.
std::vector<std::string> HypothesisListingBody(const FunctionRecord& record,
                                               const std::list<Term>& lines);

}  // namespace zel
