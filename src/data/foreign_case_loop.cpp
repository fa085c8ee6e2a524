// The case loop of the foreign readers.
#include "data/foreign_case_loop.h"

#include <algorithm>

#include "data/foreign_select_if.h"
#include "data/memory_guard.h"
#include "data/value_decoding.h"
#include "model/function_record.h"

namespace zel {

// Carries each case from a reader to the sink: a ForeignCaseStep counts it, applies Select If,
// decodes the model's columns and passes on the codes and CaseID. The step copies the variable
// count and the columns when it is built, so the data set's variables must be filled by then, and
// the record must outlive it because the conditions are only pointed to. Start comes before the
// first Take. A cursor is walked by FeedForeignCases; a reader without one calls Take itself.
ForeignCaseStep::ForeignCaseStep(DataSet& data, CaseSink& sink, char dont_care)
    : data_(data), sink_(sink), dont_care_(dont_care), count_(data.VariableCount()) {
  if (data.truth_table == nullptr) return;
  const FunctionRecord& record = *data.truth_table;
  for (int i = 0; i <= record.n && i < static_cast<int>(record.columns.size()); ++i) {
    const int column = record.columns[static_cast<std::size_t>(i)];
    if (column >= 1 && column <= count_) {
      model_columns_.push_back(column);
      model_slots_.push_back(i);
    }
  }
  if (record.case_ids >= 1 && record.case_ids <= count_) case_id_column_ = record.case_ids;
  conditions_ = &record.select_if;
}

ResultCode ForeignCaseStep::Start() {
  data_.cases_read = 0;
  return CheckHeapReserve();
}

ResultCode ForeignCaseStep::Take(const ForeignCaseValues& values) {
  // Counted before any test, so cases that Select If rejects or that have the wrong length are
  // included in cases_read.
  ++data_.cases_read;
  // What the case takes on its way: its codes and its CaseID.
  const ResultCode code = CheckHeapReserve(static_cast<std::size_t>(count_) + kForeignCaseIdLength);
  if (code != kOk) return code;
  case_id_.clear();
  const ForeignSelectIfCase select_case(data_, values);
  // WholeCase is asked first, so Select If is never evaluated on a row with the wrong number of
  // fields. Either failure still reaches the sink, as an empty string of codes.
  if (!values.WholeCase() || (conditions_ != nullptr && !CaseSelected(*conditions_, select_case))) {
    values_.clear();
  } else {
    // One character per variable of the file, not per model variable: with 4 variables and only
    // column 3 in the model, a code of 1 gives "..1.".
    values_.assign(static_cast<std::size_t>(count_), '.');
    for (std::size_t m = 0; m < model_columns_.size(); ++m) {
      const int column = model_columns_[m];
      const char value = values.Code(column, dont_care_);
      values_[static_cast<std::size_t>(column - 1)] = value;
      // A value that is there but not 0, 1 or 2 (a count never recoded, a word) is missing
      // too; the File Summary names such variables.
      if (value == kCodeMissing && values.Value(column).kind != RawValue::Kind::kMissing) {
        ++data_.other_values[static_cast<std::size_t>(model_slots_[m])];
      }
    }
    if (case_id_column_ != 0) case_id_ = values.CaseId(case_id_column_);
  }
  return sink_.TakeCase(values_, case_id_);
}

bool ForeignCaseStep::Needed(int variable) const {
  if (variable == case_id_column_) return true;
  if (std::find(model_columns_.begin(), model_columns_.end(), variable) != model_columns_.end()) {
    return true;
  }
  if (conditions_ == nullptr) return false;
  return std::any_of(conditions_->begin(), conditions_->end(),
                     [variable](const SelectIfCondition& c) { return c.column == variable; });
}

ResultCode FeedForeignCases(ForeignCaseCursor& cursor, ForeignCaseStep& step) {
  for (;;) {
    bool have_case = false;
    ResultCode code = cursor.Next(have_case);
    // At the regular end of the data the code is kOk, so one return serves both the end and an
    // error.
    if (code != kOk || !have_case) return code;
    code = step.Take(cursor);
    if (code != kOk) return code;
  }
}

ResultCode ReadForeignCases(DataSet& data, CaseSink& sink, ForeignCaseCursor& cursor,
                            char dont_care) {
  ForeignCaseStep step(data, sink, dont_care);
  const ResultCode code = step.Start();
  if (code != kOk) return code;
  return FeedForeignCases(cursor, step);
}

void FillDataSet(DataSet& data, const ForeignDictionary& dictionary) {
  data.variables.clear();
  data.variables.reserve(dictionary.variables.size());
  for (const ForeignVariable& source : dictionary.variables) {
    data.variables.push_back({source.name, source.type, source.position,
                              source.long_name != source.name ? source.long_name : std::string()});
  }
  // Written even when no CASEID exists: the 0 then replaces an indicator left from another file.
  if (data.truth_table != nullptr) {
    data.truth_table->case_ids = static_cast<std::uint16_t>(CaseIdVariable(dictionary));
  }
}

}  // namespace zel
