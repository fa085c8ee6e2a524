// Names that become equal when a file's long variable names are cut to 8 characters.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/foreign_dictionary.h"

namespace zel {

struct NameClash {
  struct Column {
    int number = 0;         // 1-based
    std::string long_name;  // as the file holds it
  };
  std::string name;             // what they all become
  std::vector<Column> columns;  // every column of that name, in file order
  int further_names = 0;        // other names that clash as well
};

// A variable's name from the name a file holds: only "!" to DEL kept, lower-case letters
// raised, at most 8 characters; "X" and the column number when nothing is left.
std::string ShortVariableName(std::string_view long_name, int column);

// The first name that two or more variables share, with all of them; none when every name
// differs.
std::optional<NameClash> FindNameClash(const ForeignDictionary& dictionary);

}  // namespace zel
