// Making a term.
#include "model/term.h"

#include "model/function_record.h"

namespace zel {

// Derives the text from the same masks it stores, so that the two agree.
Term NewTerm(Mask ones, Mask zeros, const FunctionRecord& record) {
  Term term;
  term.ones_mask = ones;
  term.zeros_mask = zeros;
  term.text = TermText(ones, zeros, record.n);
  return term;
}

}  // namespace zel
