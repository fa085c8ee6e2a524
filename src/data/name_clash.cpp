// Cut names and their clashes.
#include "data/name_clash.h"

#include <map>

#include "data/value_decoding.h"

namespace zel {

// The length limit counts kept characters, not those looked at: "ab cd-efghi" gives "ABCD-EFG".
std::string ShortVariableName(std::string_view long_name, int column) {
  std::string name;
  for (const char ch : long_name) {
    const auto c = static_cast<unsigned char>(ch);
    // A UTF-8 character outside ASCII vanishes whole, since each of its bytes is above 0x7F.
    if (c < 0x21 || c > 0x7F) continue;
    name.push_back(c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : ch);
    if (name.size() == kVariableNameLength) break;
  }
  // A name of blanks in column 3 becomes "X3", which can still equal another variable's name.
  if (name.empty()) name = "X" + std::to_string(column);
  return name;
}

std::optional<NameClash> FindNameClash(const ForeignDictionary& dictionary) {
  // Columns of each name, in file order; the first name whose second column comes first wins.
  std::map<std::string, std::vector<int>> columns;
  const auto& variables = dictionary.variables;
  for (std::size_t k = 0; k < variables.size(); ++k) {
    columns[variables[k].name].push_back(static_cast<int>(k + 1));
  }
  const std::vector<int>* first = nullptr;
  int clashing_names = 0;
  for (const auto& [name, numbers] : columns) {
    if (numbers.size() < 2) continue;
    ++clashing_names;
    // Numbers rise within each list, so [1] is the column where the clash first shows. For names
    // A, B, B, A the lists are {1,4} and {2,3}, and B wins because 3 comes before 4.
    if (first == nullptr || numbers[1] < (*first)[1]) first = &numbers;
  }
  if (first == nullptr) return std::nullopt;
  NameClash clash;
  clash.name = variables[static_cast<std::size_t>(first->front() - 1)].name;
  for (const int number : *first) {
    const ForeignVariable& v = variables[static_cast<std::size_t>(number - 1)];
    clash.columns.push_back({number, v.long_name.empty() ? v.name : v.long_name});
  }
  clash.further_names = clashing_names - 1;
  return clash;
}

}  // namespace zel
