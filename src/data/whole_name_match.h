// Finding a variable whose name the fields' parsers would split: a name read with a blank
// ("Income level" gives "INCOME L"), a "-" or a "," inside it, or blanks at its ends. The
// program shows and offers such names, so the fields must take them whole.
#pragma once

#include <cstddef>
#include <string_view>

#include "data/data_set.h"

namespace zel {

struct WholeNameMatch {
  int variable = 0;        // 1-based; 0 when no such name matched
  std::size_t length = 0;  // characters of the text it took
};

// True for a name that holds a blank, "-" or "," between its characters or has blanks at
// its ends; the parsers find every other name by their plain rules.
bool NameNeedsWholeMatch(std::string_view name);

// The longest such name (its blanks at the ends left out, letters compared without regard
// to case) that `text` starts with and that ends where the text ends or just before one of
// `ends`. Of two variables of the same name the later one, as FindVariable has it.
WholeNameMatch MatchWholeName(const DataSet& data, std::string_view text, std::string_view ends);

}  // namespace zel
