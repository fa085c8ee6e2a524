// Files of foreign data sets.
#include "data/foreign_reader_files.h"

#include "model/function_record.h"
#include "system/file_services.h"

namespace zel {

// Turns a data set's function record into paths that can be opened: the exact spelling is tried
// first, then a search that ignores case, and a companion file is looked for beside the picked
// one.
std::string PickedDataFile(const DataSet& data) {
  if (data.truth_table == nullptr) return {};
  const std::string path = data.truth_table->directory + data.truth_table->file_name;
  if (FileExists(path)) return path;
  const std::string found =
      FindFileIgnoringCase(data.truth_table->directory, data.truth_table->file_name);
  // When the search finds nothing, the path as written is returned, so callers still have a name
  // to try.
  return found.empty() ? path : found;
}

std::string CompanionPath(const std::string& picked, std::string_view extension) {
  if (SameTextIgnoringCase(ExtensionOf(picked), extension) && FileExists(picked)) return picked;
  return FindCompanionFile(picked, extension);
}

ResultCode OpenForeignFile(const std::string& path, std::unique_ptr<ByteInput>& input) {
  if (path.empty()) return kFileNotFound;
  return OpenByteInput(path, input);
}

}  // namespace zel
