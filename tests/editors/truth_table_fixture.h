// Truth tables for the editor tests: a native pair written into a scratch directory and read
// as the log reads it, so that the configuration list holds real counts, percentages and
// CaseID blocks.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "data/configuration_list.h"
#include "data/data_file_reader.h"
#include "model/function_record.h"
#include "model/truth_table_model.h"
#include "support/scratch_dir.h"
#include "truthtable/case_processors.h"

namespace zel::testing_support {

// Writes `name`.ZVN and `name`.ZDM (lines end with CR LF).
inline void WriteNativePair(const std::string& dir, const std::string& name,
                            const std::vector<std::string>& names,
                            const std::vector<std::string>& rows) {
  std::ofstream zvn(dir + name + ".ZVN", std::ios::binary);
  for (const std::string& line : names) zvn << line << "\r\n";
  std::ofstream zdm(dir + name + ".ZDM", std::ios::binary);
  for (const std::string& line : rows) zdm << line << "\r\n";
}

// Reads the truth table of every variable of the file (the last one the dependent) into
// `data`, whose record is `record`.
inline void ReadWholeTruthTable(const std::string& dir, const std::string& file_name,
                                FunctionRecord& record, DataSet& data) {
  ClearDataSet(data);
  record.directory = dir;
  record.file_name = file_name;
  record.file_type = kFileNative;
  data.truth_table = &record;
  ASSERT_EQ(ReadVariableNames(data), kOk);
  record.n = static_cast<std::uint16_t>(data.VariableCount() - 1);
  for (int i = 0; i < data.VariableCount(); ++i) {
    record.variable_names[static_cast<std::size_t>(i)] = data.Variable(i + 1).name;
    record.columns[static_cast<std::size_t>(i)] = static_cast<std::uint16_t>(i + 1);
  }
  SetConfigurationMask(record);
  SetMissingMask(record);
  TruthTableBuilder builder(data);
  ASSERT_EQ(ReadCases(data, builder, true), kOk);
}

// The texts of the configurations, in list order.
inline std::vector<std::string> ConfigurationTexts(const DataSet& data) {
  std::vector<std::string> texts;
  for (const ObservedConfiguration& configuration : data.configurations) {
    texts.push_back(configuration.text);
  }
  return texts;
}

}  // namespace zel::testing_support
