// Type letters of data-set variables and the suffix the variable pick list shows.
#pragma once

namespace zel {

inline constexpr char kTypeBoolean = 0;  // native files: single-character values
inline constexpr char kTypeByte = 'b';
inline constexpr char kTypeInteger = 'i';  // 16 bits
inline constexpr char kTypeLong = 'l';     // 32 bits
inline constexpr char kTypeSingle = 'f';
inline constexpr char kTypeDouble = 'd';
inline constexpr char kTypeString = 'c';  // and any other letter

// " (Boolean)", " (Byte)", " (Integer)", " (Float)" or " (String)".
const char* VariableTypeSuffix(char type);

}  // namespace zel
