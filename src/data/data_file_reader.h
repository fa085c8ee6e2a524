// The reader pair of one file type, and the dispatch on the file type of the data set's record.
#pragma once

#include "data/case_sink.h"
#include "data/data_set.h"
#include "system/result_codes.h"

namespace zel {

class DataFileReader {
 public:
  virtual ~DataFileReader() = default;
  // Fills the variables (and the record's CaseID indicator). 0, a DOS error, 301, 304 or 305.
  virtual ResultCode ReadVariableNames(DataSet& data) const = 0;
  // Reads every case from the start: cases read := 0, then one TakeCase per case (Select If
  // applied), checking the heap reserve before the first case and after each one.
  virtual ResultCode ReadCases(DataSet& data, CaseSink& sink) const = 0;
};

// Result of a file type that has no reader (yet): the loader's generic error window shows.
inline constexpr ResultCode kNoReaderForFileType = kWrongFileSignature;

// The reader of a file type (its row in the table of file types), or nullptr.
const DataFileReader* ReaderForFileType(FileType type);

// Dispatch on data.truth_table->file_type (which must be set).
ResultCode ReadVariableNames(DataSet& data);
// When `build_truth_table` is set and reading succeeded, finishes the configuration list.
ResultCode ReadCases(DataSet& data, CaseSink& sink, bool build_truth_table);

}  // namespace zel
