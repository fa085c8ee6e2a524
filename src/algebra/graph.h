// The graph of one function (X) against others (Y): under each term of X the Y terms that
// imply it, then the Y terms that imply no term of X.
#pragma once

#include <cstddef>
#include <vector>

#include "model/function_record.h"
#include "system/result_codes.h"

namespace zel {

// Each Y function is named by a letter "A".."Z" (and "a".."z"); more would run into the
// labels of the other kind.
inline constexpr std::size_t kMaxGraphFunctions = 26;

// `result` holds a full copy of X's model; its kind becomes 7, its terms the copies with their
// labels (0 on the first, 8 before each further X term, the Y function's capital letter under
// an X term it implies, its small letter when it implies none) and its title lines. 1 when a
// Y function is not compatible with X, kGraphTooManyFunctions beyond 26 Y functions. The X
// and Y functions are not changed.
ResultCode Graph(const FunctionRecord& x, const std::vector<FunctionRecord*>& ys,
                 FunctionRecord& result);

}  // namespace zel
