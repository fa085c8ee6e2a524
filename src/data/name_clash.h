// Names that become equal when a file's long variable names are cut to 8 characters, and
// the unique names they are given instead.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/foreign_dictionary.h"

namespace zel {

// The columns whose cut names another column shares, each with the name it got.
struct NameClash {
  struct Column {
    int number = 0;         // 1-based
    std::string long_name;  // as the file holds it
    std::string name;       // the name it got
  };
  std::vector<Column> columns;  // in file order
};

// A variable's name from the name a file holds (UTF-8, or Latin-1 where it is not UTF-8):
// "!" to DEL kept, a letter with a diacritic as its base letter (ß as SS, æ as AE), other
// characters dropped, lower-case letters raised, at most 8 characters; "X" and the column
// number when nothing is left.
std::string ShortVariableName(std::string_view long_name, int column);

// Gives every variable a name of its own: the first of equal names keeps it, each later one
// ends in a number instead (2, 3, ...; two digits from 10), skipping the names of the file.
// Returns the columns whose names were equal (none when every name differed).
NameClash MakeNamesUnique(std::vector<ForeignVariable>& variables);

}  // namespace zel
