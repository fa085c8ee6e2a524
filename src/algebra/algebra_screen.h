// The function algebra on the screen: the "Please Wait" box while a function is computed
// (Esc still cancels the search), the error boxes of intersections and graphs, and the box of
// a search that stopped on its own.
#pragma once

#include <string>
#include <vector>

#include "model/function_record.h"
#include "system/result_codes.h"
#include "terminal/console.h"

namespace zel {

// The box's texts.
inline constexpr const char* kComplementWaitText = "Computing Complement...";
inline constexpr const char* kAssumptionsWaitText = "Computing Assumptions...";
inline constexpr const char* kIntersectionWaitText = "Computing Intersections...";
inline constexpr const char* kGraphWaitText = "Graphing Functions...";

// The lines of the error boxes: intersection 101 and 102, graph 1 and too many Y functions.
std::vector<std::string> IntersectionErrorLines(ResultCode code);
std::vector<std::string> GraphErrorLines(ResultCode code);

// Each answers its computation's code; `scratch_parent` is where a large search spills.
ResultCode ComplementOnScreen(Console& console, const FunctionRecord& source,
                              FunctionRecord& result, const std::string& scratch_parent = "");
ResultCode AssumptionsOnScreen(Console& console, const FunctionRecord& source,
                               FunctionRecord& result, const std::string& scratch_parent = "");
ResultCode IntersectionOnScreen(Console& console, const std::vector<FunctionRecord*>& marked,
                                FunctionRecord& result, const std::string& scratch_parent = "");
ResultCode GraphOnScreen(Console& console, const FunctionRecord& x,
                         const std::vector<FunctionRecord*>& ys, FunctionRecord& result);

}  // namespace zel
