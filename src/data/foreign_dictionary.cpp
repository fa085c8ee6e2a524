// Helpers on a foreign file's variables.
#include "data/foreign_dictionary.h"

namespace zel {

int CaseIdVariable(const ForeignDictionary& dictionary) {
  for (std::size_t k = dictionary.variables.size(); k > 0; --k) {
    if (dictionary.variables[k - 1].name == "CASEID") return static_cast<int>(k);
  }
  return 0;
}

}  // namespace zel
