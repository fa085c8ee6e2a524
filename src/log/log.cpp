// The table of functions and its operations.
#include "log/log.h"

#include "data/data_set.h"

namespace zel {

std::unique_ptr<FunctionRecord> NewRecord() { return std::make_unique<FunctionRecord>(); }

void DisposeRecord(std::unique_ptr<FunctionRecord>& record) { record.reset(); }

// Without `full`, dest's configuration mask, column tables and output codes keep whatever they
// held before the call.
void CopyModel(bool full, FunctionRecord& dest, const FunctionRecord& src) {
  dest.file_name = src.file_name;
  dest.directory = src.directory;
  dest.file_type = src.file_type;
  dest.case_ids = src.case_ids;
  dest.minimization_number = src.minimization_number;
  dest.variable_names = src.variable_names;
  dest.n = src.n;
  dest.missing_mask = src.missing_mask;
  if (full) {
    dest.configuration_mask = src.configuration_mask;
    dest.columns = src.columns;
    dest.missing_columns = src.missing_columns;
    dest.output_codes = src.output_codes;
  }
}

void CopySelectIf(SelectIfList& dest, const SelectIfList& src) { dest = src; }

// Compares addresses, not contents, so two records with equal fields stay distinct. A null pointer
// gives 0, because the slots below count_ hold records.
int Log::IndexOf(const FunctionRecord* record) const {
  for (int i = 1; i <= count_; ++i) {
    if (functions_[static_cast<std::size_t>(i - 1)].get() == record) return i;
  }
  return 0;
}

int Log::AddFunction() {
  if (Full()) return 0;
  // Slots are 0-based and indexes 1-based: with 3 functions the new record goes into slot 3 and
  // the call returns 4.
  functions_[static_cast<std::size_t>(count_)] = NewRecord();
  return ++count_;
}

void Log::DropLastFunction() {
  if (count_ == 0) return;
  auto& last = functions_[static_cast<std::size_t>(count_ - 1)];
  // The data set only borrows the record, so its pointer is cleared before the record is freed;
  // otherwise it would dangle.
  if (data_set_ != nullptr && data_set_->truth_table == last.get())
    data_set_->truth_table = nullptr;
  DisposeRecord(last);
  --count_;
  // Only a mark on the dropped function can exceed the new count: with 5 functions and x_marked 5,
  // the count becomes 4 and the mark is forgotten.
  if (x_marked > count_) x_marked = 0;
}

void Log::DeleteFunction(int i) {
  if (i < 1 || i > count_) return;
  auto& gone = functions_[static_cast<std::size_t>(i - 1)];
  if (data_set_ != nullptr && data_set_->truth_table == gone.get())
    data_set_->truth_table = nullptr;
  // Other records may point at this one as their complement. These links must go while the address
  // can still be compared, before the record is freed.
  for (int k = 1; k <= count_; ++k) {
    FunctionRecord& other = *functions_[static_cast<std::size_t>(k - 1)];
    if (other.complement_link == gone.get()) other.complement_link = nullptr;
  }
  DisposeRecord(gone);
  // Deleting function 2 of 4 moves function 3 to index 2 and 4 to 3. The records themselves stay
  // at their addresses, so pointers to them remain valid; only the index stored in each header
  // line must be rewritten.
  for (int k = i; k < count_; ++k) {
    functions_[static_cast<std::size_t>(k - 1)] =
        std::move(functions_[static_cast<std::size_t>(k)]);
    FunctionRecord& moved = *functions_[static_cast<std::size_t>(k - 1)];
    if (moved.header_line) (*moved.header_line)->function_index = static_cast<std::uint8_t>(k);
  }
  --count_;
  if (x_marked == i) {
    x_marked = 0;
  } else if (x_marked > i) {
    --x_marked;
  }
}

void Log::SetMark(int i, std::uint8_t mark) {
  if (i < 1 || i > count_) return;
  FunctionRecord& record = Record(i);
  if (record.header_line) (*record.header_line)->mark = mark;
}

void Log::MarkX(int i) {
  if (x_marked != 0 && x_marked <= count_) {
    FunctionRecord& old = Record(x_marked);
    // The old mark is cleared only if it is still the X, so a different mark set since then
    // through SetMark survives.
    if (old.header_line && (*old.header_line)->mark == kMarkX) (*old.header_line)->mark = kMarkNone;
  }
  x_marked = 0;
  if (i < 1 || i > count_) return;
  SetMark(i, kMarkX);
  x_marked = i;
}

void Log::ClearMarks() {
  for (DisplayLine& line : display.lines) {
    // Lines with function_index 0 are not the first line of a function and are left alone.
    if (line.function_index != 0) line.mark = kMarkNone;
  }
  x_marked = 0;
}

ResultCode Log::SelectDataSet(int i, DataSetMatch match, bool with_cases, DataSetLoader& loader) {
  if (data_set_ == nullptr || i < 1 || i > count_) return kOk;
  FunctionRecord* wanted = &Record(i);
  DataSet& data = *data_set_;
  const FunctionRecord* held = data.truth_table;
  // With kSerial, another record with the same serial also counts as holding the data. The pointer
  // is then moved to the wanted record without reading anything again.
  const bool holds = held != nullptr && (match == DataSetMatch::kSerial
                                             ? held->data_set_serial == wanted->data_set_serial
                                             : held == wanted);
  if (holds) {
    data.truth_table = wanted;
    return kOk;
  }
  ClearDataSet(data);
  // The loader receives only the data set, so the wanted record is linked in before either load
  // call.
  data.truth_table = wanted;
  ResultCode result = loader.LoadVariableNames(data);
  // Cases are read only after the names loaded without error, so the first failure is the one
  // returned.
  if (result == kOk && with_cases) result = loader.ReadTruthTable(data);
  return result;
}

}  // namespace zel
