// The model as the editors show it on rows 3 and 4: the dependent variable's name and " =",
// then the independent variables' names joined by " +".
#pragma once

#include <array>
#include <string>

#include "model/function_record.h"

namespace zel {

inline constexpr int kModelRowFirstColumn = 11;
inline constexpr int kModelRowLastColumn = 76;

// Where a name moves to the second row: when it and its " +" would end after column 76, or
// (the hypothesis editor) when the name alone would end after column 75.
enum class ModelRowWrap { kNameAndPlus, kNameAlone };

// The text of the two rows from column 11. A name that does not fit starts the second row; a
// model too long for two rows ends the second row with "..." (twelve names of eight letters do
// not fit), so it never runs onto the box below.
std::array<std::string, 2> EditorModelRows(const FunctionRecord& record,
                                           ModelRowWrap wrap = ModelRowWrap::kNameAndPlus);

}  // namespace zel
