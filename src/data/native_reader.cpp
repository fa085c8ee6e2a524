// Reading native names and data matrix files.
#include "data/native_reader.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <memory>
#include <string_view>
#include <vector>

#include "data/memory_guard.h"
#include "data/native_file_names.h"
#include "model/function_record.h"
#include "model/select_if_evaluation.h"
#include "system/cp437.h"
#include "system/dos_error.h"
#include "system/file_replacement.h"
#include "system/file_services.h"

namespace zel {

namespace {

// Opening failed: a missing directory is "path not found", as DOS has it.
ResultCode OpenError(const std::string& path, int error) {
  if (error == ENOENT && !DirectoryExists(DirectoryOf(path).empty() ? "./" : DirectoryOf(path))) {
    return kPathNotFound;
  }
  return DosErrorFromErrno(error);
}

// A text file read through a large buffer, byte by byte. Lines end with LF, CR LF or a lone
// CR; a Ctrl-Z followed by nothing but line ends ends the file, as DOS editors left it.
class BufferedText {
 public:
  ~BufferedText() {
    if (file_ != nullptr) std::fclose(file_);
  }

  // A UTF-8 byte-order mark, which some editors put at the start, is not part of the text.
  ResultCode Open(const std::string& path) {
    const ResultCode code = OpenRegularFileForReading(path, file_);
    if (code == kFileNotFound) return OpenError(path, ENOENT);
    if (code != kOk) return code;
    buffer_.resize(1 << 16);
    if (!AtEnd() && end_ >= 3 && std::string_view(buffer_.data(), 3) == "\xEF\xBB\xBF") pos_ = 3;
    return kOk;
  }

  ResultCode error() const { return error_; }

  bool AtEnd() {
    if (pos_ == end_) Fill();
    if (pos_ == end_) return true;
    if (buffer_[pos_] != kEndOfFile) return false;
    if (mark_checked_at_ != pos_) {
      mark_ends_file_ = OnlyEndMarksFollow();
      mark_checked_at_ = pos_;  // after the look, which may have moved the buffer
    }
    return mark_ends_file_;
  }

  // The next character of the line, false at its end (the line end is not consumed).
  bool NextInLine(char& c) {
    if (AtEnd()) return false;
    c = buffer_[pos_];
    if (c == '\n' || c == '\r') return false;
    ++pos_;
    return true;
  }

  // Skips the rest of the line and its line end.
  void SkipLine() {
    char c;
    while (NextInLine(c)) {
    }
    if (AtEnd()) return;
    if (buffer_[pos_] == '\r') {
      ++pos_;
      if (AtEnd()) return;
      if (buffer_[pos_] != '\n') return;
    }
    ++pos_;
  }

  // Appends up to `limit` characters of the line to `out`, then skips the rest of the line.
  void ReadLine(std::string& out, std::size_t limit) {
    char c;
    while (out.size() < limit && NextInLine(c)) out += c;
    SkipLine();
  }

 private:
  static constexpr char kEndOfFile = 26;

  void Fill() {
    if (file_ == nullptr || error_ != kOk) return;
    pos_ = 0;
    mark_checked_at_ = kNotChecked;
    end_ = std::fread(buffer_.data(), 1, buffer_.size(), file_);
    if (end_ == 0 && std::ferror(file_)) error_ = DosErrorFromErrno(errno);
  }

  // At a Ctrl-Z: true when nothing but line ends and Ctrl-Zs follow it, as DOS editors
  // left the end of a file. Anywhere else the Ctrl-Z is data (a wrong value). The bytes
  // looked at stay in the buffer, which moves them to its front and grows when it must.
  bool OnlyEndMarksFollow() {
    for (std::size_t i = pos_;; ++i) {
      if (i == end_) {
        if (pos_ > 0) {
          std::copy(buffer_.begin() + static_cast<std::ptrdiff_t>(pos_),
                    buffer_.begin() + static_cast<std::ptrdiff_t>(end_), buffer_.begin());
          i -= pos_;
          end_ -= pos_;
          pos_ = 0;
        }
        if (end_ == buffer_.size()) buffer_.resize(buffer_.size() * 2);
        const std::size_t got = std::fread(buffer_.data() + end_, 1, buffer_.size() - end_, file_);
        if (got == 0) {
          if (std::ferror(file_)) error_ = DosErrorFromErrno(errno);
          return true;
        }
        end_ += got;
      }
      const char c = buffer_[i];
      if (c != '\r' && c != '\n' && c != kEndOfFile) return false;
    }
  }

  std::FILE* file_ = nullptr;
  std::vector<char> buffer_;
  std::size_t pos_ = 0;
  std::size_t end_ = 0;
  // Whether the Ctrl-Z at mark_checked_at_ ends the file.
  static constexpr std::size_t kNotChecked = static_cast<std::size_t>(-1);
  std::size_t mark_checked_at_ = kNotChecked;
  bool mark_ends_file_ = false;
  ResultCode error_ = kOk;
};

}  // namespace

std::string NativeValueCodes(std::string_view values_text) {
  std::string codes;
  const std::size_t length = std::min(values_text.size(), kMaxNativeValuesLength);
  codes.reserve(length);
  for (std::size_t i = 0; i < length; ++i) {
    const char c = values_text[i];
    if (c == ' ' || c == ',') continue;
    codes += NativeValueCode(c);
  }
  return codes;
}

std::string NativeVariableName(std::string_view line) {
  return AsciiToUpper(line.substr(0, kMaxVariableNameLength));
}

ResultCode NativeReader::ReadVariableNames(DataSet& data) const {
  FunctionRecord& record = *data.truth_table;
  // A save of this pair that a crash interrupted is finished before the pair is read.
  CompleteInterruptedCommit(
      NativePairCommitMarker(NativeFileNames(record.directory, record.file_name)));
  const NativeFilePair pair = NativeFileNames(record.directory, record.file_name);
  data.variables.clear();
  BufferedText file;
  std::string line;

  if (FileExists(pair.names_path)) {
    if (const ResultCode opened = file.Open(pair.names_path); opened != kOk) return opened;
    record.case_ids = 0;
    std::vector<std::string> names;
    while (!file.AtEnd() && file.error() == kOk) {
      line.clear();
      file.ReadLine(line, kMaxVariableNameLength);
      if (file.error() != kOk) return file.error();
      names.push_back(NativeVariableName(line));
    }
    // Empty lines at the end are no variables: an editor's last line end, a blank line.
    while (!names.empty() && names.back().find_first_not_of(' ') == std::string::npos) {
      names.pop_back();
    }
    std::size_t first = 0;
    if (!names.empty() && names.front() == kCaseIdName) {
      record.case_ids = 1;
      first = 1;
    }
    // The data set has room for 255; more is an error, not a silent cut.
    if (names.size() - first > static_cast<std::size_t>(kMaxDataSetVariables)) {
      return kTooManyVariables;
    }
    for (std::size_t k = first; k < names.size(); ++k) {
      data.variables.push_back(DataVariable{std::move(names[k]), kTypeBoolean, 0});
    }
    return kOk;
  }

  if (const ResultCode opened = file.Open(pair.matrix_path); opened != kOk) return opened;
  file.ReadLine(line, kMaxNativeValuesLength);
  record.case_ids = 0;
  for (const char c : line) {
    if (c == ' ' || c == ',') continue;
    data.variables.push_back(
        DataVariable{"X" + std::to_string(data.VariableCount() + 1), kTypeBoolean, 0});
  }
  return file.error();
}

ResultCode NativeReader::ReadCases(DataSet& data, CaseSink& sink) const {
  const FunctionRecord& record = *data.truth_table;
  const NativeFilePair pair = NativeFileNames(record.directory, record.file_name);
  BufferedText file;
  if (const ResultCode opened = file.Open(pair.matrix_path); opened != kOk) return opened;
  data.cases_read = 0;
  if (const ResultCode memory = CheckHeapReserve(); memory != kOk) return memory;

  const bool with_case_ids = record.case_ids != 0;
  std::string case_id;
  std::string values_text;
  std::string values;
  values_text.reserve(kMaxNativeValuesLength);
  values.reserve(kMaxNativeValuesLength);
  case_id.reserve(kCaseRecordIdLength + 12);

  while (!file.AtEnd() && file.error() == kOk) {
    ++data.cases_read;
    case_id.clear();
    values_text.clear();
    if (with_case_ids) {
      // The CaseID runs to the first comma; a line without one has no values (its line
      // end ends the CaseID rather than swallowing the next cases).
      char c;
      bool comma = false;
      while (file.NextInLine(c)) {
        if (c == ',') {
          comma = true;
          break;
        }
        if (case_id.size() < kCaseRecordIdLength) case_id += c;
      }
      if (comma) {
        file.ReadLine(values_text, kMaxNativeValuesLength);
      } else {
        file.SkipLine();
      }
    } else {
      file.ReadLine(values_text, kMaxNativeValuesLength);
    }
    if (file.error() != kOk) return file.error();
    if (const ResultCode memory = CheckHeapReserve(); memory != kOk) return memory;

    values.clear();
    for (const char c : values_text) {
      if (c != ' ' && c != ',') values += NativeValueCode(c);
    }
    if (!record.select_if.empty() &&
        !CaseSelected(record.select_if, NativeSelectIfCase(values, case_id))) {
      values.clear();
    }
    case_id.append(12, ' ');
    case_id.resize(std::min(case_id.size(), kCaseRecordIdLength));
    if (const ResultCode taken = sink.TakeCase(values, case_id); taken != kOk) return taken;
  }
  return file.error();
}

}  // namespace zel
