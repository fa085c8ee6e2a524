// The log: the table of at most 128 functions, its counters and marks, and its display lines.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

#include "model/display_line.h"
#include "model/function_record.h"
#include "system/result_codes.h"

namespace zel {

struct DataSet;

inline constexpr int kMaxFunctions = 128;

// Shown when a command would add a 129th function: the log refuses it (AddFunction gives 0,
// the command answers kLogFull) instead of writing past its table.
inline constexpr std::array<std::string_view, 3> kLogFullMessage = {
    " The Log already holds 128 Functions. ",
    " Please Delete a Function, or Restart, ",
    " before adding a new one. ",
};

// A fresh record: every field zero or empty, kind 0, algorithm 1.
std::unique_ptr<FunctionRecord> NewRecord();

// Frees the record with its terms, Select If list and output codes. Its lines in the
// display are not touched.
void DisposeRecord(std::unique_ptr<FunctionRecord>& record);

// File, directory, type, CaseIDs, minimization number, the 13 names, n and the missing
// mask; `full` adds the configuration mask, both column tables and a copy of the output
// codes. Serial, file date and time, Select If, terms and kind are not copied.
void CopyModel(bool full, FunctionRecord& dest, const FunctionRecord& src);

// dest := a copy of every condition of src, in order.
void CopySelectIf(SelectIfList& dest, const SelectIfList& src);

// How SelectDataSet decides that the data set already holds a function's data.
enum class DataSetMatch { kSerial, kIdentity };

// Reloads a data set for SelectDataSet. The case-reading code implements it (with its wait
// and error windows); tests give their own.
class DataSetLoader {
 public:
  virtual ~DataSetLoader() = default;
  virtual ResultCode LoadVariableNames(DataSet& data) = 0;
  // Reads the cases again into the configuration list.
  virtual ResultCode ReadTruthTable(DataSet& data) = 0;
};

class Log {
 public:
  explicit Log(DataSet* data_set = nullptr) : data_set_(data_set) {}

  // Count of functions, 0..128.
  int Count() const { return count_; }
  bool Full() const { return count_ >= kMaxFunctions; }
  // Function i, 1-based (1..Count()).
  FunctionRecord& Record(int i) { return *functions_[static_cast<std::size_t>(i - 1)]; }
  const FunctionRecord& Record(int i) const { return *functions_[static_cast<std::size_t>(i - 1)]; }
  // The 1-based index of a record of the table, 0 when it is not in it.
  int IndexOf(const FunctionRecord* record) const;

  // Appends a new record and returns its index; 0 (nothing added) when the log is full.
  int AddFunction();
  // Disposes of the last function (count - 1). Nothing when the log is empty.
  void DropLastFunction();
  // Disposes of function i and closes the gap; moved functions' first lines get their new
  // index. The X mark follows its function and is forgotten when that is the one deleted.
  // The caller removes the function's display lines first. Counters stay as they are.
  void DeleteFunction(int i);

  // Makes the data set hold the data of function i; 0 or the first error.
  ResultCode SelectDataSet(int i, DataSetMatch match, bool with_cases, DataSetLoader& loader);

  // Numbers handed out by the counters; a command that drops its function gives back what
  // it took (only the last number taken can be given back).
  std::uint16_t TakeSerial() { return ++serial_counter; }
  void GiveBackSerial() {
    if (serial_counter > 0) --serial_counter;
  }
  std::uint16_t TakeMinimizationNumber() { return ++minimization_counter; }
  std::uint16_t TakeHypothesisNumber() { return ++hypothesis_counter; }
  void GiveBackHypothesisNumber() {
    if (hypothesis_counter > 0) --hypothesis_counter;
  }

  // Marks live on a function's first display line. The X mark is on one function at a time.
  void SetMark(int i, std::uint8_t mark);
  // Puts the X mark on function i (0: nowhere), taking it off the function that had it.
  void MarkX(int i);
  // Takes every mark off and forgets the X-marked function.
  void ClearMarks();

  DataSet* data_set() const { return data_set_; }
  void set_data_set(DataSet* data_set) { data_set_ = data_set; }

  // Counters: the last value handed out. They never go down on a deletion; a command that
  // drops its function gives back what it took.
  std::uint16_t serial_counter = 0;
  std::uint16_t minimization_counter = 0;
  std::uint16_t hypothesis_counter = 0;
  int x_marked = 0;  // index of the function with the X mark, 0 for none

  DisplayLineList display;

 private:
  std::array<std::unique_ptr<FunctionRecord>, kMaxFunctions> functions_;
  int count_ = 0;
  DataSet* data_set_ = nullptr;
};

}  // namespace zel
