// Writing a native file pair safely.
#include "data/native_writer.h"

#include "data/native_file_names.h"

namespace zel {

// Writes a names file and a data matrix as one unit. Opening prepares both replacements and writes
// all names, each case then adds one matrix line, and the commit puts both files in place. The
// first failure is remembered and discards both replacements, so later calls return the same error
// until the writer is opened again. The text helpers hold no state.
std::string WritableCaseId(std::string_view case_id, bool& changed) {
  std::string id(case_id);
  for (char& c : id) {
    const auto u = static_cast<unsigned char>(c);
    if (c == ',' || u < 32 || u == 127) {
      c = kCaseIdStandIn;
      changed = true;
    }
  }
  return id;
}

// The leading CASEID line is what makes the reader expect an ID before the first comma of each
// matrix line.
std::string NativeNamesText(bool case_ids, const std::vector<std::string>& names) {
  std::string text;
  if (case_ids) text += "CASEID\r\n";
  for (const std::string& name : names) text += name + "\r\n";
  return text;
}

// Whether the ID was altered is dropped here; only the writer class counts that.
std::string NativeMatrixLine(bool case_ids, const NativeCase& row) {
  if (!case_ids) return row.codes;
  bool changed = false;
  return WritableCaseId(row.case_id, changed) + "," + row.codes;
}

ResultCode NativeDataFileWriter::Open(std::string_view directory, std::string_view picked_name,
                                      bool case_ids, const std::vector<std::string>& names) {
  const NativeFilePair pair = NativeFileNames(directory, picked_name);
  names_path_ = pair.names_path;
  matrix_path_ = pair.matrix_path;
  case_ids_ = case_ids;
  changed_case_ids_ = 0;
  // Clearing the error and the count lets one writer be opened again after an earlier save.
  error_ = kOk;
  // A save that a crash interrupted is finished before this one starts.
  CompleteInterruptedCommit(NativePairCommitMarker(pair));
  // The names are opened first, but a failure on either file goes through Fail, so neither
  // replacement is left half prepared.
  if (const DosError opened = names_.Open(names_path_); opened != kNoDosError) return Fail(opened);
  if (const DosError opened = matrix_.Open(matrix_path_); opened != kNoDosError)
    return Fail(opened);
  if (const DosError written = names_.Write(NativeNamesText(case_ids, names));
      written != kNoDosError) {
    return Fail(written);
  }
  return kOk;
}

ResultCode NativeDataFileWriter::WriteCase(std::string_view case_id, std::string_view codes) {
  if (error_ != kOk) return error_;
  // Catches a case written before Open; the error then sticks like any other.
  if (!matrix_.IsOpen()) return Fail(kFileNotOpen);
  line_.clear();
  if (case_ids_) {
    bool changed = false;
    line_ += WritableCaseId(case_id, changed);
    // Counts cases, not characters: "A,B,C" is written as "A;B;C" and adds 1.
    if (changed) ++changed_case_ids_;
    line_ += ',';
  }
  line_ += codes;
  line_ += "\r\n";
  if (const DosError written = matrix_.Write(line_); written != kNoDosError) return Fail(written);
  return kOk;
}

ResultCode NativeDataFileWriter::Commit() {
  if (error_ != kOk) return error_;
  // Both must be open, since a commit of one alone would pair new names with an old matrix.
  if (!matrix_.IsOpen() || !names_.IsOpen()) return Fail(kFileNotOpen);
  // The matrix first: a crash in between is finished by the marker.
  const DosError committed =
      CommitTogether({&matrix_, &names_}, NativePairCommitMarker({names_path_, matrix_path_}));
  if (committed != kNoDosError) return Fail(committed);
  return kOk;
}

// Returns the code it stores, so callers can record, discard and return in one statement.
ResultCode NativeDataFileWriter::Fail(ResultCode code) {
  error_ = code;
  names_.Discard();
  matrix_.Discard();
  return code;
}

ResultCode WriteNativeDataFile(std::string_view directory, std::string_view picked_name,
                               bool case_ids, const std::vector<std::string>& names,
                               const std::vector<NativeCase>& cases) {
  NativeDataFileWriter writer;
  if (const ResultCode opened = writer.Open(directory, picked_name, case_ids, names);
      opened != kOk) {
    return opened;
  }
  // Leaving early on an error skips the commit, so the old pair stays in place.
  for (const NativeCase& row : cases) {
    if (const ResultCode written = writer.WriteCase(row.case_id, row.codes); written != kOk) {
      return written;
    }
  }
  return writer.Commit();
}

}  // namespace zel
