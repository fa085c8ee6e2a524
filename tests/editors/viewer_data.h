// Truth tables for the function viewer's tests: read from a native file pair written into a
// scratch directory, as the program reads them, or put together from configuration texts.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "data/data_file_reader.h"
#include "data/data_set.h"
#include "model/function_record.h"
#include "model/truth_table_model.h"
#include "support/scratch_dir.h"
#include "truthtable/case_processors.h"

namespace zel::testing_support {

// A minimized function over a truth table read from `lines` (each "ID,v1 v2 ... out" with
// CaseIDs, "v1 ... out" without), the model variables named `names` (the last one the
// outcome). The data set holds the table; the record is the function.
class ViewerData {
 public:
  ViewerData(const ScratchDir& dir, const std::vector<std::string>& names,
             const std::vector<std::string>& lines, bool case_ids = true) {
    {
      std::ofstream zvn(dir.File("CASES.ZVN"));
      if (case_ids) zvn << "CASEID\n";
      for (const std::string& name : names) zvn << name << "\n";
      std::ofstream zdm(dir.File("CASES.ZDM"));
      for (const std::string& line : lines) zdm << line << "\n";
    }
    record.directory = dir.Dir();
    record.file_name = "CASES.ZVN";
    record.file_type = kFileNative;
    data.truth_table = &record;
    EXPECT_EQ(ReadVariableNames(data), kOk);
    record.n = static_cast<std::uint16_t>(names.size() - 1);
    for (std::size_t i = 0; i < names.size(); ++i) {
      record.variable_names[i] = data.Variable(static_cast<int>(i + 1)).name;
      record.columns[i] = static_cast<std::uint16_t>(i + 1);
    }
    SetConfigurationMask(record);
    SetMissingMask(record);
    TruthTableBuilder builder(data);
    EXPECT_EQ(ReadCases(data, builder, true), kOk);
    record.kind = FunctionKind::kMinimized;
    record.minimization_number = 1;
    record.minimized_set_letters = "1";
  }

  // Adds a term given as text ("1-0").
  void Term(const std::string& text, std::uint8_t label = kLabelNone) {
    Mask ones = 0, zeros = 0;
    MasksFromText(text, ones, zeros);
    zel::Term term = NewTerm(ones, zeros, record);
    term.label = label;
    record.terms.push_back(std::move(term));
  }

  FunctionRecord record;
  DataSet data;
};

}  // namespace zel::testing_support
