// Dispatch from a file type to its reader.
#include "data/data_file_reader.h"

#include "data/configuration_list.h"
#include "data/delimited_text_reader.h"
#include "data/gauss_reader.h"
#include "data/lotus_reader.h"
#include "data/native_reader.h"
#include "data/spss_export_reader.h"
#include "data/spss_system_reader.h"
#include "data/stata_reader.h"
#include "data/systat_reader.h"
#include "model/function_record.h"

namespace zel {

// Picks the reader for a file type and runs the reading of names or cases through it. The eight
// readers are function-local constants, built on the first call and shared by later ones, so a
// returned pointer stays valid and nobody deletes it. Both entry points take the type from the
// data set's record and give kNoReaderForFileType when there is no record or no reader for its
// type.
const DataFileReader* ReaderForFileType(FileType type) {
  static const NativeReader native;
  static const GaussReader gauss;
  static const LotusReader lotus;
  static const StataReader stata;
  static const SpssExportReader spss_export;
  static const SystatReader systat;
  static const DelimitedTextReader delimited_text;
  static const SpssSystemReader spss_system;
  switch (type) {
    case kFileNative:
      return &native;
    case kFileGauss:
      return &gauss;
    case kFileLotus:
      return &lotus;
    case kFileStata:
      return &stata;
    case kFileSpssExport:
      return &spss_export;
    case kFileSystat:
      return &systat;
    case kFileDelimitedText:
      return &delimited_text;
    case kFileSpssSystem:
      return &spss_system;
    // Type 0 and numbers above 8 end here, so callers must test for nullptr before using the
    // reader.
    default:
      return nullptr;
  }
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
  // The configurations are finished only after a complete read; a failed read hands back its own
  // code and leaves them as they are.
  if (result == kOk && build_truth_table) return FinishConfigurations(data);
  return result;
}

}  // namespace zel
