// Dispatch from a file type to its reader.
#include "data/data_file_reader.h"

#include "data/configuration_list.h"
#include "model/function_record.h"

namespace zel {

const DataFileReader* ReaderForFileType(FileType type) {
  const FileTypeRow* row = FindFileType(type);
  // A type without a row and a row without a reader both give nullptr, which the dispatchers below
  // turn into kNoReaderForFileType.
  return row != nullptr ? row->reader : nullptr;
}

ResultCode ReadVariableNames(DataSet& data) {
  if (data.truth_table == nullptr) return kNoReaderForFileType;
  const DataFileReader* reader = ReaderForFileType(data.truth_table->file_type);
  if (reader == nullptr) return kNoReaderForFileType;
  return reader->ReadVariableNames(data);
}

ResultCode ReadCases(DataSet& data, CaseSink& sink, bool build_truth_table) {
  if (data.truth_table == nullptr) return kNoReaderForFileType;
  const DataFileReader* reader = ReaderForFileType(data.truth_table->file_type);
  if (reader == nullptr) return kNoReaderForFileType;
  const ResultCode result = reader->ReadCases(data, sink);
  // After a failed read the list stays as the reader left it and that error is returned; after a
  // good one, finishing can still fail with 301.
  if (result == kOk && build_truth_table) return FinishConfigurations(data);
  return result;
}

}  // namespace zel
