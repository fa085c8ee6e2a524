// Truth tables for the screen tests of minimization: a function record holding a model and
// its output codes, as the log hands it over.
#pragma once

#include <string>
#include <vector>

#include "model/function_record.h"
#include "model/output_codes.h"

namespace zel {

// n variables named A, B, C, ... (or the names given) and the output OUT; `codes` has 2^n
// output codes.
inline FunctionRecord TruthTableRecord(int n, const std::vector<OutputCode>& codes,
                                       const std::vector<std::string>& names = {}) {
  FunctionRecord record;
  record.file_name = "SURVEY.ZDM";
  record.directory = "/data/";
  record.file_type = 1;
  record.n = static_cast<std::uint16_t>(n);
  record.configuration_mask = FullMask(n);
  for (int i = 0; i < n; ++i) {
    record.variable_names[static_cast<std::size_t>(i)] =
        i < static_cast<int>(names.size()) ? names[static_cast<std::size_t>(i)]
                                           : std::string(1, static_cast<char>('A' + i));
  }
  record.variable_names[static_cast<std::size_t>(n)] = "OUT";
  record.output_codes = codes;
  return record;
}

// Every configuration gets `code` except those listed with another.
inline std::vector<OutputCode> Codes(int n, OutputCode rest,
                                     const std::vector<std::pair<int, OutputCode>>& some = {}) {
  std::vector<OutputCode> codes(static_cast<std::size_t>(1) << n, rest);
  for (const auto& [configuration, code] : some)
    codes[static_cast<std::size_t>(configuration)] = code;
  return codes;
}

}  // namespace zel
