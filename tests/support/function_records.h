// Function records for tests, the one builder of them: a model of named variables from a
// native file, terms written as text, and the output codes of a truth table.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "data/data_set.h"
#include "model/function_record.h"
#include "model/output_codes.h"
#include "model/term_masks.h"

namespace zel::testing_support {

// Names A, B, C, ... for `n` variables.
inline std::vector<std::string> Letters(int n) {
  std::vector<std::string> names;
  for (int i = 0; i < n; ++i) names.emplace_back(1, static_cast<char>('A' + i));
  return names;
}

// Gives `record` a model: the independent variables, the dependent one, every configuration
// in the configuration mask, from the native file `file` in "/data/".
inline void SetModel(FunctionRecord& record, const std::vector<std::string>& independent,
                     const std::string& dependent = "OUT", const std::string& file = "SAMPLE.ZDM") {
  record.file_name = file;
  record.directory = "/data/";
  record.file_type = kFileNative;
  record.n = static_cast<std::uint16_t>(independent.size());
  for (std::size_t k = 0; k < independent.size(); ++k) record.variable_names[k] = independent[k];
  record.variable_names[independent.size()] = dependent;
  record.configuration_mask = FullMask(record.n);
}

// A record with a model only (see SetModel).
inline FunctionRecord ModelRecord(const std::vector<std::string>& independent,
                                  const std::string& dependent = "OUT",
                                  const std::string& file = "SAMPLE.ZDM") {
  FunctionRecord record;
  SetModel(record, independent, dependent, file);
  return record;
}

// A new hypothesis as the log hands it to the editor: the model, every output 1.
inline FunctionRecord HypothesisRecord(const std::vector<std::string>& independent,
                                       const std::string& dependent = "OUT",
                                       const std::string& file = "SURVEY.ZDM") {
  FunctionRecord record = ModelRecord(independent, dependent, file);
  record.output_codes.assign(std::size_t{FullMask(record.n)} + 1, kOutputOne);
  record.kind = FunctionKind::kHypothesis;
  return record;
}

// Appends a term written as text ("1-0", variable 1 first) with its label.
inline void AddTerm(FunctionRecord& record, const std::string& text, std::uint8_t label = 0) {
  Mask ones = 0;
  Mask zeros = 0;
  MasksFromText(text, ones, zeros);
  Term term = NewTerm(ones, zeros, record);
  term.label = label;
  record.terms.push_back(term);
}

// Every one of the 2^n configurations gets `rest`, except those listed with another code.
inline std::vector<OutputCode> Codes(int n, OutputCode rest,
                                     const std::vector<std::pair<int, OutputCode>>& some = {}) {
  std::vector<OutputCode> codes(static_cast<std::size_t>(1) << n, rest);
  for (const auto& [configuration, code] : some) {
    codes[static_cast<std::size_t>(configuration)] = code;
  }
  return codes;
}

// A truth table as the log hands it over: n variables (named A, B, C, ... unless names are
// given) and OUT, from SURVEY.ZDM, with its 2^n output codes.
inline FunctionRecord TruthTableRecord(int n, const std::vector<OutputCode>& codes,
                                       const std::vector<std::string>& names = {}) {
  FunctionRecord record;
  std::vector<std::string> independent = Letters(n);
  for (std::size_t k = 0; k < names.size() && k < independent.size(); ++k) {
    independent[k] = names[k];
  }
  SetModel(record, independent, "OUT", "SURVEY.ZDM");
  record.output_codes = codes;
  return record;
}

}  // namespace zel::testing_support
