// The native data files the editors write when they save a new data file, and the safe way
// of writing them: a save that fails leaves the old pair (or no pair) exactly as it was.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "system/file_replacement.h"
#include "system/result_codes.h"

namespace zel {

struct NativeCase {
  std::string case_id;  // written only when the file has CaseIDs
  std::string codes;    // one character per variable, no separators
};

// How a save of a pair went: a DOS error number, and the CaseIDs that had to be written
// otherwise (below).
struct DataFileSaveResult {
  ResultCode code = kOk;
  int changed_case_ids = 0;
};

// What stands in a written CaseID for a character the data matrix cannot hold: the comma
// ends a CaseID when the file is read, and a line end would split the case.
inline constexpr char kCaseIdStandIn = ';';

// The CaseID as it can be written: commas and control characters become kCaseIdStandIn.
// `changed` is set when something was replaced.
std::string WritableCaseId(std::string_view case_id, bool& changed);

// Names file text: "CASEID" first when `case_ids`, then one name per line, CR LF endings.
std::string NativeNamesText(bool case_ids, const std::vector<std::string>& names);

// One data matrix line without its line end: "ID,codes" (the ID made writable) or "codes".
std::string NativeMatrixLine(bool case_ids, const NativeCase& row);

// Writes a native pair case by case. Both files are written as replacements of the old ones
// (system/file_replacement.h) and put in place together only when both are complete; a
// failure anywhere leaves the old files as they were, and a crash during the commit leaves a
// marker that the next save or read of the pair finishes. The result codes are DOS error
// numbers.
class NativeDataFileWriter {
 public:
  NativeDataFileWriter() = default;
  ~NativeDataFileWriter() = default;  // a pair that was not committed is removed
  NativeDataFileWriter(const NativeDataFileWriter&) = delete;
  NativeDataFileWriter& operator=(const NativeDataFileWriter&) = delete;

  // The pair named by `picked_name` (either name) in `directory`; writes the names file.
  ResultCode Open(std::string_view directory, std::string_view picked_name, bool case_ids,
                  const std::vector<std::string>& names);
  // One data matrix line. After the first error every call gives it again.
  ResultCode WriteCase(std::string_view case_id, std::string_view codes);
  // Completes both files and puts them in place of the old ones.
  ResultCode Commit();

  // CaseIDs that had to be written with kCaseIdStandIn.
  int ChangedCaseIds() const { return changed_case_ids_; }
  const std::string& NamesPath() const { return names_path_; }
  const std::string& MatrixPath() const { return matrix_path_; }

 private:
  ResultCode Fail(ResultCode code);

  std::string names_path_;
  std::string matrix_path_;
  FileReplacement names_;
  FileReplacement matrix_;
  bool case_ids_ = false;
  ResultCode error_ = kOk;
  int changed_case_ids_ = 0;
  std::string line_;  // reused for every case
};

// Writes both files of the pair named by `picked_name` in `directory` with
// NativeDataFileWriter.
ResultCode WriteNativeDataFile(std::string_view directory, std::string_view picked_name,
                               bool case_ids, const std::vector<std::string>& names,
                               const std::vector<NativeCase>& cases);

}  // namespace zel
