// Whole-name matching of names that hold separators.
#include "data/whole_name_match.h"

#include "system/cp437.h"
#include "system/text_layout.h"

namespace zel {

// Picks out variable names that hold separators or outer blanks and finds the longest one that a
// text starts with. MatchWholeName passes over names that NameNeedsWholeMatch refuses.
bool NameNeedsWholeMatch(std::string_view name) {
  const std::string_view trimmed = Trimmed(name);
  if (trimmed.empty()) return false;
  return trimmed.size() != name.size() || trimmed.find_first_of(" -,") != std::string_view::npos;
}

WholeNameMatch MatchWholeName(const DataSet& data, std::string_view text, std::string_view ends) {
  WholeNameMatch best;
  for (int k = 1; k <= data.VariableCount(); ++k) {
    const std::string& name = data.Variable(k).name;
    if (!NameNeedsWholeMatch(name)) continue;
    const std::string_view wanted = Trimmed(name);
    // Equal length is let through, which lets a later variable replace an earlier one.
    if (wanted.size() > text.size() || wanted.size() < best.length) continue;
    bool same = true;
    for (std::size_t i = 0; same && i < wanted.size(); ++i) {
      same = AsciiToUpper(text[i]) == AsciiToUpper(wanted[i]);
    }
    if (!same) continue;
    // With "+" as an end, "A-B" matches in "A-B+C" but not in "A-BC".
    if (wanted.size() < text.size() && ends.find(text[wanted.size()]) == std::string_view::npos) {
      continue;
    }
    best = {k, wanted.size()};
  }
  return best;
}

}  // namespace zel
