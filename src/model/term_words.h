// A term written as words (a 1 as the variable's name, a 0 as the name in lower case) and
// words wrapped onto rows: the log's term lines and the editors' expression rows.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zel {

// For each character of `values` that has a name: '1' gives the name as stored, '0' the name
// in lower case; '-' and other characters give nothing.
std::vector<std::string> TermWords(std::string_view values, std::span<const std::string> names);

struct WordWrap {
  // The longest a row may grow, its lead included.
  int width = 0;
  // How many rows at most; the last one takes whatever is left. 0: as many as needed.
  std::size_t max_rows = 0;
  // What the first row and each later row hold before their first word.
  std::string first_lead;
  std::string next_lead;
};

// The words one blank apart (none at the very start of an empty row). A word that would make
// its row longer than the width starts the next row, unless the row has no word yet or is
// the last one allowed. At least one row, and exactly `max_rows` when that is set.
std::vector<std::string> WrapWords(const std::vector<std::string>& words, const WordWrap& wrap);

}  // namespace zel
