// The two expression rows under an editor's list: the current line written as words.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace zel {

// Each row's text starts at column 4.
inline constexpr int kExpressionColumn = 4;

// The words one blank apart from column 4 of the first row; a word whose start column +
// length would exceed `limit` starts the second row, which takes the rest.
std::array<std::string, 2> ExpressionRows(const std::vector<std::string>& words, int limit);

}  // namespace zel
