// Writing a native file pair safely.
#include "data/native_writer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "data/native_file_names.h"
#include "system/dos_error.h"

namespace zel {

namespace {

// A file that cannot be created for want of its directory: "path not found", as DOS has it.
ResultCode DosWriteError(int error) {
  return error == ENOENT ? kPathNotFound : DosErrorFromErrno(error);
}

std::string TemporaryName(const std::string& path) { return path + ".$$$"; }
// The old file is kept under this name (a second link) until the new pair is in place.
std::string BackupName(const std::string& path) { return path + ".$$~"; }

// Creates (or truncates) `temporary` for writing. The new file gets the permissions of the
// file it will replace, or the usual ones of a new file.
std::FILE* CreateTemporary(const std::string& temporary, const std::string& final_path,
                           ResultCode& error) {
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) {
    error = DosWriteError(errno);
    return nullptr;
  }
  struct stat old {};
  if (::stat(final_path.c_str(), &old) == 0 && S_ISREG(old.st_mode)) {
    (void)::fchmod(fd, old.st_mode & 07777);
  }
  std::FILE* file = ::fdopen(fd, "wb");
  if (file == nullptr) {
    error = DosWriteError(errno);
    ::close(fd);
    std::remove(temporary.c_str());
  }
  return file;
}

// Flushes the file to the disk and closes it; the first error.
ResultCode FinishFile(std::FILE* file) {
  ResultCode result = kOk;
  if (std::fflush(file) != 0 || ::fsync(::fileno(file)) != 0) result = DosWriteError(errno);
  if (std::fclose(file) != 0 && result == kOk) result = DosWriteError(errno);
  return result;
}

// Writes `text` whole to `temporary`; on failure nothing of it is left.
ResultCode WriteTemporary(const std::string& temporary, const std::string& final_path,
                          const std::string& text) {
  ResultCode result = kOk;
  std::FILE* file = CreateTemporary(temporary, final_path, result);
  if (file == nullptr) return result;
  if (std::fwrite(text.data(), 1, text.size(), file) != text.size()) result = DosWriteError(errno);
  const ResultCode finished = FinishFile(file);
  if (result == kOk) result = finished;
  if (result != kOk) std::remove(temporary.c_str());
  return result;
}

bool IsRegularFile(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// A second name for an existing file, so that it can be put back; false when there is none
// (no old file, or a file system without links).
bool KeepBackup(const std::string& path) {
  if (!IsRegularFile(path)) return false;
  const std::string backup = BackupName(path);
  ::unlink(backup.c_str());
  return ::link(path.c_str(), backup.c_str()) == 0;
}

}  // namespace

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

std::string NativeNamesText(bool case_ids, const std::vector<std::string>& names) {
  std::string text;
  if (case_ids) text += "CASEID\r\n";
  for (const std::string& name : names) text += name + "\r\n";
  return text;
}

std::string NativeMatrixLine(bool case_ids, const NativeCase& row) {
  if (!case_ids) return row.codes;
  bool changed = false;
  return WritableCaseId(row.case_id, changed) + "," + row.codes;
}

NativeDataFileWriter::~NativeDataFileWriter() {
  if (matrix_ != nullptr) std::fclose(matrix_);
  if (open_) RemoveTemporaries();
}

ResultCode NativeDataFileWriter::Open(std::string_view directory, std::string_view picked_name,
                                      bool case_ids, const std::vector<std::string>& names) {
  const NativeFilePair pair = NativeFileNames(directory, picked_name);
  names_path_ = pair.names_path;
  matrix_path_ = pair.matrix_path;
  names_temporary_ = TemporaryName(names_path_);
  matrix_temporary_ = TemporaryName(matrix_path_);
  case_ids_ = case_ids;
  changed_case_ids_ = 0;
  error_ = WriteTemporary(names_temporary_, names_path_, NativeNamesText(case_ids, names));
  if (error_ != kOk) return error_;
  open_ = true;
  ResultCode created = kOk;
  matrix_ = CreateTemporary(matrix_temporary_, matrix_path_, created);
  if (matrix_ == nullptr) return Fail(created);
  return kOk;
}

ResultCode NativeDataFileWriter::WriteCase(std::string_view case_id, std::string_view codes) {
  if (error_ != kOk) return error_;
  if (matrix_ == nullptr) return Fail(kFileNotOpen);
  line_.clear();
  if (case_ids_) {
    bool changed = false;
    line_ += WritableCaseId(case_id, changed);
    if (changed) ++changed_case_ids_;
    line_ += ',';
  }
  line_ += codes;
  line_ += "\r\n";
  if (std::fwrite(line_.data(), 1, line_.size(), matrix_) != line_.size()) {
    return Fail(DosWriteError(errno));
  }
  return kOk;
}

ResultCode NativeDataFileWriter::Commit() {
  if (error_ != kOk) return error_;
  if (matrix_ == nullptr) return Fail(kFileNotOpen);
  const ResultCode finished = FinishFile(matrix_);
  matrix_ = nullptr;
  if (finished != kOk) return Fail(finished);

  // Both files are complete. The old matrix is kept under a second name until the names
  // file is in place too, so that a failing second rename can put the old pair back.
  const bool had_matrix = IsRegularFile(matrix_path_);
  const bool backed_up = KeepBackup(matrix_path_);
  const std::string backup = BackupName(matrix_path_);
  if (std::rename(matrix_temporary_.c_str(), matrix_path_.c_str()) != 0) {
    const ResultCode code = DosWriteError(errno);
    if (backed_up) ::unlink(backup.c_str());
    return Fail(code);
  }
  if (std::rename(names_temporary_.c_str(), names_path_.c_str()) != 0) {
    const ResultCode code = DosWriteError(errno);
    if (backed_up) {
      std::rename(backup.c_str(), matrix_path_.c_str());
    } else if (!had_matrix) {
      ::unlink(matrix_path_.c_str());
    }
    return Fail(code);
  }
  if (backed_up) ::unlink(backup.c_str());
  open_ = false;
  return kOk;
}

ResultCode NativeDataFileWriter::Fail(ResultCode code) {
  error_ = code;
  if (matrix_ != nullptr) {
    std::fclose(matrix_);
    matrix_ = nullptr;
  }
  RemoveTemporaries();
  open_ = false;
  return code;
}

void NativeDataFileWriter::RemoveTemporaries() {
  if (!names_temporary_.empty()) ::unlink(names_temporary_.c_str());
  if (!matrix_temporary_.empty()) ::unlink(matrix_temporary_.c_str());
}

ResultCode WriteNativeDataFile(std::string_view directory, std::string_view picked_name,
                               bool case_ids, const std::vector<std::string>& names,
                               const std::vector<NativeCase>& cases) {
  NativeDataFileWriter writer;
  if (const ResultCode opened = writer.Open(directory, picked_name, case_ids, names);
      opened != kOk) {
    return opened;
  }
  for (const NativeCase& row : cases) {
    if (const ResultCode written = writer.WriteCase(row.case_id, row.codes); written != kOk) {
      return written;
    }
  }
  return writer.Commit();
}

}  // namespace zel
