// Helpers on a foreign file's variables.
#include "data/foreign_dictionary.h"

#include "data/value_decoding.h"

namespace zel {

// Gives readers the default way from a raw value to a code or CaseID, and finds the CaseID
// variable.
char ForeignCaseValues::Code(int variable, char dont_care) const {
  return CodeFromRaw(Value(variable), dont_care);
}

std::string ForeignCaseValues::CaseId(int variable) const { return CaseIdFromRaw(Value(variable)); }

int CaseIdVariable(const ForeignDictionary& dictionary) {
  // Counts down with k one above the index, so the unsigned counter can stop at 0.
  for (std::size_t k = dictionary.variables.size(); k > 0; --k) {
    if (dictionary.variables[k - 1].name == "CASEID") return static_cast<int>(k);
  }
  return 0;
}

}  // namespace zel
