// The editors' two expression rows.
#include "editors/expression_rows.h"

#include "model/term_words.h"

namespace zel {

std::array<std::string, 2> ExpressionRows(const std::vector<std::string>& words, int limit) {
  // start + length > limit is the same as the row's text passing limit - 4 characters.
  const std::vector<std::string> rows = WrapWords(
      words,
      {.width = limit - kExpressionColumn, .max_rows = 2, .first_lead = {}, .next_lead = {}});
  return {rows[0], rows[1]};
}

}  // namespace zel
