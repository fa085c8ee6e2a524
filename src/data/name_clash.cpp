// Cut names and their clashes.
#include "data/name_clash.h"

#include <map>
#include <set>

#include "data/base_letters.h"
#include "data/foreign_text.h"
#include "data/value_decoding.h"
#include "system/cp437.h"

namespace zel {

// Cuts long names to short ones and then makes equal results differ. Names are first built one by
// one without regard to each other; the second step needs the complete list, because a replacement
// must avoid names that come later in the file too.
std::string ShortVariableName(std::string_view long_name, int column) {
  std::string name;
  for (const char32_t c : ForeignCodePoints(long_name)) {
    if (c >= 0x21 && c <= 0x7F) {
      name.push_back(AsciiToUpper(static_cast<char>(c)));
    } else {
      name += BaseLetters(c);
    }
    if (name.size() >= kVariableNameLength) break;
  }
  // One character can add two letters, so the loop may end one past the limit.
  if (name.size() > kVariableNameLength) name.resize(kVariableNameLength);
  if (name.empty()) name = "X" + std::to_string(column);
  return name;
}

NameClash MakeNamesUnique(std::vector<ForeignVariable>& variables) {
  std::set<std::string> taken;
  std::map<std::string, std::size_t> count;
  for (const ForeignVariable& v : variables) {
    taken.insert(v.name);
    ++count[v.name];
  }
  NameClash clash;
  std::set<std::string> seen;
  for (std::size_t k = 0; k < variables.size(); ++k) {
    ForeignVariable& v = variables[k];
    const std::string cut = v.name;
    // The counts hold the names before any renaming, so the first of a clashing group is reported
    // too, though it keeps its name.
    if (count[cut] < 2) continue;
    if (!seen.insert(cut).second) {
      // The number takes the last places; the names of the file and those given stay free.
      for (int suffix = 2;; ++suffix) {
        const std::string digits = std::to_string(suffix);
        // With 8 places, a second "INCOME19" becomes "INCOME12"; if that is taken, "INCOME13" is
        // tried.
        v.name = cut.substr(0, kVariableNameLength - digits.size()) + digits;
        if (taken.insert(v.name).second) break;
      }
    }
    clash.columns.push_back(
        {static_cast<int>(k + 1), v.long_name.empty() ? cut : v.long_name, v.name});
  }
  return clash;
}

}  // namespace zel
