// Reading native names and data matrix files.
#include "data/native_reader.h"

#include <algorithm>
#include <cctype>

namespace zel {

std::string NativeValueCodes(std::string_view values_text) {
  std::string codes;
  const std::size_t length = std::min(values_text.size(), kMaxNativeValuesLength);
  codes.reserve(length);
  for (std::size_t i = 0; i < length; ++i) {
    const char c = values_text[i];
    if (c == ' ' || c == ',') continue;
    codes += NativeValueCode(c);
  }
  return codes;
}

std::string NativeVariableName(std::string_view line) {
  std::string name(line.substr(0, 8));
  for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return name;
}

ResultCode NativeReader::ReadVariableNames(DataSet&) const { return kFileNotFound; }

ResultCode NativeReader::ReadCases(DataSet&, CaseSink&) const { return kFileNotFound; }

}  // namespace zel
