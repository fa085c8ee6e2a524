// The maps of a function as plain text, one map after the other: per map its title line when
// conditions page through maps, the column conditions' names, a line of column labels led by
// the row conditions' names, then a line per row: its label and its cells, each cell one
// character under the first digit of its column's label.
#pragma once

#include <string>
#include <vector>

#include "editors/function_map.h"

namespace zel {

std::vector<std::string> FunctionMapText(const FunctionMap& map);

}  // namespace zel
