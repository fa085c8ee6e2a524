// Whole-name matching of names that hold separators.
#include "data/whole_name_match.h"

namespace zel {
namespace {

char UpperAscii(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

std::string_view Trimmed(std::string_view name) {
  const std::size_t first = name.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return name.substr(first, name.find_last_not_of(' ') - first + 1);
}

}  // namespace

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
    if (wanted.size() > text.size() || wanted.size() < best.length) continue;
    bool same = true;
    for (std::size_t i = 0; same && i < wanted.size(); ++i) {
      same = UpperAscii(text[i]) == UpperAscii(wanted[i]);
    }
    if (!same) continue;
    if (wanted.size() < text.size() && ends.find(text[wanted.size()]) == std::string_view::npos) {
      continue;
    }
    best = {k, wanted.size()};
  }
  return best;
}

}  // namespace zel
