// The maps of a function as an SVG figure for a paper: per map its title (when conditions page
// through maps), the condition names and the Gray-code labels, the cells with their symbols,
// the remainders a term covers (the assumptions) hatched apart from the observed cells, a
// rectangle per piece of each term in a colour and stroke of its own, and a legend of the
// symbols and the terms. Names are written as UTF-8 and escaped, so any name gives valid XML.
#pragma once

#include <string>
#include <string_view>

#include "editors/function_map.h"

namespace zel {

// `heading`: a line over the figure (names in code page 437, as the model keeps them); none
// when empty.
std::string FunctionMapSvg(const FunctionMap& map, std::string_view heading);

}  // namespace zel
