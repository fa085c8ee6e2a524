// Truth tables of many random cases for the benchmarks: a native record of 12 conditions and
// an outcome (V1..V13), cases read through the truth-table builder with CaseIDs "C0000001",
// ..., and the configuration list finished. The caller's rule sets the values of each case.
#pragma once

#include <cstdio>
#include <memory>
#include <random>
#include <string>

#include "data/configuration_list.h"
#include "data/data_set.h"
#include "model/function_record.h"
#include "model/truth_table_model.h"
#include "truthtable/case_processors.h"

namespace zel::bench {

inline constexpr int kCaseTableConditions = 12;

struct CaseTable {
  DataSet data;
  FunctionRecord record;
};

// `rule(bits, random, values)`: `values` holds the conditions of configuration `bits`; the
// rule sets the outcome (the last character) and may change the conditions.
template <class Rule>
std::unique_ptr<CaseTable> MakeCaseTable(int cases, bool case_ids, unsigned seed, Rule rule) {
  constexpr int n = kCaseTableConditions;
  auto table = std::make_unique<CaseTable>();
  DataSet& data = table->data;
  FunctionRecord& record = table->record;
  for (int k = 1; k <= n + 1; ++k) data.variables.push_back({"V" + std::to_string(k)});
  record.file_type = kFileNative;
  record.case_ids = case_ids ? 1 : 0;
  record.n = n;
  for (int i = 0; i <= n; ++i) {
    record.columns[static_cast<std::size_t>(i)] = static_cast<std::uint16_t>(i + 1);
    record.variable_names[static_cast<std::size_t>(i)] = "V" + std::to_string(i + 1);
  }
  SetConfigurationMask(record);
  SetMissingMask(record);
  data.truth_table = &record;
  std::mt19937 random(seed);
  TruthTableBuilder builder(data);
  std::string values(n + 1, '0');
  for (int c = 0; c < cases; ++c) {
    const std::uint32_t bits = random() % 4096;
    for (int k = 0; k < n; ++k) values[static_cast<std::size_t>(k)] = (bits >> k) & 1 ? '1' : '0';
    rule(bits, random, values);
    char id[16];
    std::snprintf(id, sizeof id, "C%07d", c + 1);
    builder.TakeCase(values, case_ids ? id : "");
  }
  data.cases_read = static_cast<std::uint32_t>(cases);
  FinishConfigurations(data);
  return table;
}

}  // namespace zel::bench
