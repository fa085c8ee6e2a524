// The files of a record's data set.
#include "truthtable/data_file_paths.h"

#include "data/foreign_reader_files.h"
#include "data/native_file_names.h"
#include "model/function_record.h"

namespace zel {

// Turns a record's file type into the list of files behind it: a pair for native and GAUSS data,
// the picked file alone for other types.
std::vector<std::string> DataFilePaths(const FunctionRecord& record) {
  if (record.file_name.empty()) return {};
  // Joined without a separator, so the directory must already end with one.
  const std::string picked = record.directory + record.file_name;
  if (record.file_type == kFileNative) {
    const NativeFilePair pair = NativeFileNames(record.directory, record.file_name);
    return {pair.names_path, pair.matrix_path};
  }
  if (record.file_type == kFileGauss) {
    return {CompanionPath(picked, ".DHT"), CompanionPath(picked, ".DAT")};
  }
  return {picked};
}

}  // namespace zel
