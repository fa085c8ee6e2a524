// The graph of functions.
#include "algebra/graph.h"

#include "algebra/intersection.h"
#include "algebra/title_lines.h"

namespace zel {
namespace {

// y implies t: every literal of t is a literal of y.
bool Implies(const Term& y, const Term& t) {
  // With y ones 011 and zeros 100, t ones 001 and zeros 000 is implied: no bit of t is absent from
  // y. The reverse fails on bit 010. A t without literals is implied by every y.
  return (t.ones_mask & ~y.ones_mask) == 0 && (t.zeros_mask & ~y.zeros_mask) == 0;
}

// Only the two masks are taken from the source term; its label is replaced by the one given.
void AppendCopy(FunctionRecord& result, const Term& term, std::uint8_t label) {
  Term copy = NewTerm(term.ones_mask, term.zeros_mask, result);
  copy.label = label;
  result.terms.push_back(std::move(copy));
}

std::string XPiece(const FunctionRecord& x) {
  if (x.kind == FunctionKind::kMinimizedComplement) {
    return " the Complement of Truth Table #" + std::to_string(x.minimization_number);
  }
  return TitlePiece(x);
}

}  // namespace

ResultCode Graph(const FunctionRecord& x, const std::vector<FunctionRecord*>& ys,
                 FunctionRecord& result) {
  // Both refusals come before `result` is touched. The last letter is 'A' + 25 = 'Z'.
  if (ys.size() > kMaxGraphFunctions) return kGraphTooManyFunctions;
  for (const FunctionRecord* y : ys) {
    if (!SameVariables(x, *y)) return kGraphNotCompatible;
  }
  result.kind = FunctionKind::kGraph;
  // Drops the terms copied along with X's model. `result` must therefore be a separate object from
  // `x` and the Y functions, whose terms are read below.
  result.terms.clear();
  // Which Y terms imply some X term (kept apart, so the Y functions stay as they are).
  std::vector<std::vector<bool>> implies_some(ys.size());
  for (std::size_t k = 0; k < ys.size(); ++k) implies_some[k].assign(ys[k]->terms.size(), false);
  for (const Term& t : x.terms) {
    AppendCopy(result, t, result.terms.empty() ? kLabelNone : kLabelBlankBefore);
    for (std::size_t k = 0; k < ys.size(); ++k) {
      std::size_t j = 0;
      for (const Term& y : ys[k]->terms) {
        if (Implies(y, t)) {
          // A Y term may imply several X terms and is then copied under each; the flag only keeps
          // it out of the final group.
          implies_some[k][j] = true;
          AppendCopy(result, y, static_cast<std::uint8_t>('A' + k));
        }
        ++j;
      }
    }
  }
  for (std::size_t k = 0; k < ys.size(); ++k) {
    std::size_t j = 0;
    for (const Term& y : ys[k]->terms) {
      // The index advances for every term, copied or not, to stay in step with the flags.
      if (!implies_some[k][j++]) AppendCopy(result, y, static_cast<std::uint8_t>('a' + k));
    }
  }
  TitleLines titles(FunctionKind::kGraph, "Graph of" + XPiece(x) + " &");
  for (std::size_t k = 0; k < ys.size(); ++k) {
    std::string piece = " (";
    piece += static_cast<char>('A' + k);
    piece += ")" + TitlePiece(*ys[k]);
    if (k + 1 < ys.size()) piece += " &";
    titles.Append(piece);
  }
  result.title_lines = titles.Take();
  return kOk;
}

}  // namespace zel
