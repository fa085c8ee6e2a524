// The cases of a native data file's lines counted plainly, for checking the figures the
// viewer computes from the truth table against the data itself.
#pragma once

#include <sstream>
#include <string>
#include <vector>

namespace zel::testing_support {

// The cases of the file as a plain list: CaseID, the condition values and the outcome.
struct PlainCase {
  std::string id;
  std::string values;  // one character per condition
  char outcome;
};

inline std::vector<PlainCase> PlainCases(const std::vector<std::string>& lines) {
  std::vector<PlainCase> cases;
  for (const std::string& line : lines) {
    const std::size_t comma = line.find(',');
    std::istringstream in(line.substr(comma + 1));
    std::string values, value;
    while (in >> value) values += value;
    if (values.find('.') != std::string::npos) continue;  // missing: not in the table
    cases.push_back({line.substr(0, comma), values.substr(0, values.size() - 1), values.back()});
  }
  return cases;
}

inline bool PlainCovers(const std::string& term, const std::string& values) {
  for (std::size_t i = 0; i < term.size(); ++i) {
    const bool dash = values[i] == '-' || values[i] == '2';
    if (term[i] != '-' && !dash && values[i] != term[i]) return false;
  }
  return true;
}

}  // namespace zel::testing_support
