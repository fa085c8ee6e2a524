// Text files by lines.
#include "system/text_file.h"

#include <sys/stat.h>

#include <cerrno>

#include "system/dos_error.h"
#include "system/file_services.h"

namespace zel {
namespace {

// fopen answers EISDIR late on some systems (only at the first read); test first.
ResultCode CheckNotDirectory(const std::string& path) {
  struct stat st {};
  if (stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) return kAccessDenied;
  return kOk;
}

}  // namespace

TextFileReader::~TextFileReader() { Close(); }

ResultCode TextFileReader::Open(const std::string& path) {
  Close();
  if (const ResultCode code = OpenRegularFileForReading(path, file_); code != kOk) return code;
  ended_ = false;
  line_number_ = 0;
  return kOk;
}

ResultCode TextFileReader::ReadLine(std::string& line, bool& at_end) {
  line.clear();
  at_end = false;
  if (file_ == nullptr) return kFileNotOpen;
  if (ended_) {
    at_end = true;
    return kOk;
  }
  bool any = false;
  for (;;) {
    int c = std::getc(file_);
    if (c == EOF) {
      if (std::ferror(file_)) return LastDosError() == kOk ? kDiskReadError : LastDosError();
      ended_ = true;
      break;
    }
    if (c == 26) {  // Ctrl-Z: end of a DOS text file
      ended_ = true;
      break;
    }
    any = true;
    if (c == '\n') break;
    if (c == '\r') {
      int next = std::getc(file_);
      if (next != '\n' && next != EOF) std::ungetc(next, file_);
      break;
    }
    line += static_cast<char>(c);
  }
  if (!any && ended_) {
    at_end = true;
    return kOk;
  }
  ++line_number_;
  return kOk;
}

bool TextFileReader::AtEnd() {
  if (file_ == nullptr || ended_) return true;
  int c = std::getc(file_);
  if (c == EOF || c == 26) {
    ended_ = true;
    return true;
  }
  std::ungetc(c, file_);
  return false;
}

void TextFileReader::Close() {
  if (file_ != nullptr) std::fclose(file_);
  file_ = nullptr;
}

ResultCode ReadTextLines(const std::string& path, std::vector<std::string>& lines) {
  lines.clear();
  TextFileReader reader;
  if (ResultCode code = reader.Open(path); code != kOk) return code;
  for (;;) {
    std::string line;
    bool at_end = false;
    if (ResultCode code = reader.ReadLine(line, at_end); code != kOk) return code;
    if (at_end) break;
    lines.push_back(std::move(line));
  }
  return kOk;
}

TextFileWriter::~TextFileWriter() { Close(); }

ResultCode TextFileWriter::Open(const std::string& path, Mode mode) {
  Close();
  error_ = kOk;
  if (path.empty()) return kFileNotFound;
  if (ResultCode code = CheckNotDirectory(path); code != kOk) return code;
  file_ = std::fopen(path.c_str(), mode == Mode::kAppend ? "ab" : "wb");
  if (file_ == nullptr) return LastDosErrorForPath(path);
  return kOk;
}

ResultCode TextFileWriter::Write(std::string_view text) {
  if (file_ == nullptr) return kFileNotOpen;
  if (error_ != kOk) return error_;
  if (!text.empty() && std::fwrite(text.data(), 1, text.size(), file_) != text.size()) {
    error_ = LastDosError();
    if (error_ == kOk) error_ = kDiskFull;
  }
  return error_;
}

ResultCode TextFileWriter::WriteLine(std::string_view text) {
  if (ResultCode code = Write(text); code != kOk) return code;
  return Write(line_end_);
}

ResultCode TextFileWriter::Close() {
  if (file_ == nullptr) return error_;
  if (error_ == kOk && std::fflush(file_) != 0) {
    error_ = LastDosError();
    if (error_ == kOk) error_ = kDiskFull;
  }
  if (std::fclose(file_) != 0 && error_ == kOk) {
    error_ = LastDosError();
    if (error_ == kOk) error_ = kDiskFull;
  }
  file_ = nullptr;
  return error_;
}

}  // namespace zel
