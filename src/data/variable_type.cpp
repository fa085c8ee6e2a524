// Suffixes of the variable types.
#include "data/variable_type.h"

namespace zel {

// Maps a type letter to its display suffix; unlisted values, Stata string codes among them, count
// as strings. The texts are literals.
const char* VariableTypeSuffix(char type) {
  switch (type) {
    case kTypeBoolean:
      return " (Boolean)";
    case kTypeByte:
      return " (Byte)";
    case kTypeInteger:
    case kTypeLong:
      return " (Integer)";
    case kTypeSingle:
    case kTypeDouble:
      return " (Float)";
    default:
      return " (String)";
  }
}

}  // namespace zel
