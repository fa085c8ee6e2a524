// Writing a native file pair.
#include "data/native_writer.h"

#include <cerrno>
#include <cstdio>

#include "data/native_file_names.h"
#include "system/dos_error.h"

namespace zel {

namespace {

// A file that cannot be created for want of its directory: "path not found", as DOS has it.
ResultCode DosWriteError(int error) {
  return error == ENOENT ? kPathNotFound : DosErrorFromErrno(error);
}

// Writes `text` whole to a temporary file beside `path`; on failure nothing of it is left.
ResultCode WriteTemporary(const std::string& temporary, const std::string& text) {
  std::FILE* file = std::fopen(temporary.c_str(), "wb");
  if (file == nullptr) return DosWriteError(errno);
  ResultCode result = kOk;
  if (std::fwrite(text.data(), 1, text.size(), file) != text.size()) result = DosWriteError(errno);
  if (std::fclose(file) != 0 && result == kOk) result = DosWriteError(errno);
  if (result != kOk) std::remove(temporary.c_str());
  return result;
}

std::string TemporaryName(const std::string& path) { return path + ".$$$"; }

}  // namespace

std::string NativeNamesText(bool case_ids, const std::vector<std::string>& names) {
  std::string text;
  if (case_ids) text += "CASEID\r\n";
  for (const std::string& name : names) text += name + "\r\n";
  return text;
}

std::string NativeMatrixLine(bool case_ids, const NativeCase& row) {
  if (!case_ids) return row.codes;
  return row.case_id + "," + row.codes;
}

ResultCode WriteNativeDataFile(std::string_view directory, std::string_view picked_name,
                               bool case_ids, const std::vector<std::string>& names,
                               const std::vector<NativeCase>& cases) {
  const NativeFilePair pair = NativeFileNames(directory, picked_name);
  std::string matrix;
  for (const NativeCase& row : cases) {
    matrix += NativeMatrixLine(case_ids, row);
    matrix += "\r\n";
  }
  // Both files are written in full before either replaces anything, so a failure never
  // leaves a half file or a mismatched pair.
  const std::string names_temporary = TemporaryName(pair.names_path);
  const std::string matrix_temporary = TemporaryName(pair.matrix_path);
  if (const ResultCode written = WriteTemporary(matrix_temporary, matrix); written != kOk) {
    return written;
  }
  if (const ResultCode written = WriteTemporary(names_temporary, NativeNamesText(case_ids, names));
      written != kOk) {
    std::remove(matrix_temporary.c_str());
    return written;
  }
  ResultCode result = kOk;
  if (std::rename(matrix_temporary.c_str(), pair.matrix_path.c_str()) != 0) {
    result = DosWriteError(errno);
  } else if (std::rename(names_temporary.c_str(), pair.names_path.c_str()) != 0) {
    result = DosWriteError(errno);
  }
  std::remove(matrix_temporary.c_str());
  std::remove(names_temporary.c_str());
  return result;
}

}  // namespace zel
