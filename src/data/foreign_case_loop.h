// The case loop that every foreign reader shares: Select If, decoding of the model
// variables, the CaseID, the heap reserve and the hand-over to the case processor.
#pragma once

#include <string>
#include <vector>

#include "data/case_sink.h"
#include "data/data_set.h"
#include "data/foreign_dictionary.h"
#include "model/select_if_condition.h"

namespace zel {

// What the loop does with one case, for the readers that are handed their cases by a
// library rather than walking a cursor.
class ForeignCaseStep {
 public:
  // A 2 becomes `dont_care`.
  ForeignCaseStep(DataSet& data, CaseSink& sink, char dont_care);

  // Cases read := 0; 301 when the heap reserve is already reached.
  ResultCode Start();
  // Counts the case, checks the heap reserve, applies Select If, decodes the model
  // variables (every other position stays "."; a value there that is not 0, 1 or 2 is
  // counted in the data set's other_values) and the CaseID, and hands the case on.
  // 301 or the sink's code stops the reading.
  ResultCode Take(const ForeignCaseValues& values);

  // True for the variables Take looks at: the model's, the CaseID and those of Select If.
  // A reader may leave the others undecoded.
  bool Needed(int variable) const;

 private:
  DataSet& data_;
  CaseSink& sink_;
  char dont_care_;
  int count_ = 0;
  std::vector<int> model_columns_;
  std::vector<int> model_slots_;  // the model variable (0-based) of each of those columns
  int case_id_column_ = 0;
  const SelectIfList* conditions_ = nullptr;
  std::string values_;
  std::string case_id_;
};

// Walks `cursor` to its end, handing every case to `step` (started already).
ResultCode FeedForeignCases(ForeignCaseCursor& cursor, ForeignCaseStep& step);

// Walks `cursor` to its end with a ForeignCaseStep. Stops with the cursor's error, 301
// when the heap reserve is reached, or the sink's code.
ResultCode ReadForeignCases(DataSet& data, CaseSink& sink, ForeignCaseCursor& cursor,
                            char dont_care);

// Fills the data set's variables from a dictionary: names, types, positions, the record's
// CaseID indicator (the CASEID variable's number). The dictionary must hold at most 255
// variables.
void FillDataSet(DataSet& data, const ForeignDictionary& dictionary);

}  // namespace zel
