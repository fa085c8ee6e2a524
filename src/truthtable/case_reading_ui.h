// What reading a data file shows the user. The screen side implements it; the loader
// steps themselves stay free of screen code.
#pragma once

#include <string_view>

#include "data/data_set.h"
#include "data/name_clash.h"
#include "system/result_codes.h"

namespace zel {

struct FunctionRecord;

class CaseReadingUi {
 public:
  virtual ~CaseReadingUi() = default;
  // The "Please Wait" window with one line of text, until CloseWait.
  virtual void OpenWait(std::string_view text) = 0;
  virtual void CloseWait() = 0;
  // The data file changed since its truth table was built: true to load it all the same.
  virtual bool ConfirmChangedFile() = 0;
  // The "File Error" window for a failed load or read of the record's file (501: no case
  // entered the truth table).
  virtual void ShowReadError(ResultCode code, const FunctionRecord& record) = 0;
  // Names that became equal when cut to 8 characters were made unique: which got which.
  virtual void ShowNameClash(const FunctionRecord& record, const NameClash& clash) = 0;
  // A clean read that let no case in (501); the data set tells what dropped the cases.
  virtual void ShowNoCaseEntered(const DataSet& data) {
    ShowReadError(kNoCaseEntered, *data.truth_table);
  }
  // A read that ran out of memory (301); the data set tells after how many cases.
  virtual void ShowOutOfMemory(const DataSet& data) {
    ShowReadError(kOutOfMemory, *data.truth_table);
  }
  // Asked between cases: true when the user wants the read stopped (Esc).
  virtual bool StopRequested() { return false; }
};

}  // namespace zel
