// The two case processors that the readers feed: adding a case to the truth table under
// construction, and counting the Boolean frequencies of the model variables.
#pragma once

#include <string_view>

#include "data/case_sink.h"
#include "data/data_set.h"
#include "truthtable/configuration_index.h"

namespace zel {

// Drops a case of the wrong length or with a missing value outside the Missing-->Don't Care
// mask, converts the others' missing values to don't cares, and adds the case to its
// configuration (appended in order of first appearance when new), with its CaseID entry when
// the truth table has CaseIDs. The record's n, columns and missing mask must be set.
void AddCase(DataSet& data, ConfigurationIndex& index, std::string_view values,
             std::string_view case_id);

// Tallies the codes of the model variables into the frequency table and the frequency totals.
void CountFrequencies(DataSet& data, std::string_view values);

// The sink that builds the truth table: one index for the whole read.
class TruthTableBuilder final : public CaseSink {
 public:
  explicit TruthTableBuilder(DataSet& data);
  ResultCode TakeCase(std::string_view values, std::string_view case_id) override;

 private:
  DataSet& data_;
  ConfigurationIndex index_;
};

class FrequencyCounter final : public CaseSink {
 public:
  explicit FrequencyCounter(DataSet& data) : data_(data) {}
  ResultCode TakeCase(std::string_view values, std::string_view case_id) override;

 private:
  DataSet& data_;
};

}  // namespace zel
