// Text files by lines.
#include "system/text_file.h"

#include <sys/stat.h>

#include <cerrno>

#include "system/dos_error.h"

namespace zel {
namespace {

// fopen answers EISDIR late on some systems (only at the first read); test first.
DosError CheckNotDirectory(const std::string& path) {
  struct stat st {};
  if (stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) return kAccessDenied;
  return kNoDosError;
}

}  // namespace

TextFileReader::~TextFileReader() { Close(); }

DosError TextFileReader::Open(const std::string& path) {
  Close();
  if (path.empty()) return kFileNotFound;
  if (DosError code = CheckNotDirectory(path); code != kNoDosError) return code;
  file_ = std::fopen(path.c_str(), "rb");
  if (file_ == nullptr) return LastDosErrorForPath(path);
  ended_ = false;
  line_number_ = 0;
  return kNoDosError;
}

DosError TextFileReader::ReadLine(std::string& line, bool& at_end) {
  line.clear();
  at_end = false;
  if (file_ == nullptr) return kFileNotOpen;
  if (ended_) {
    at_end = true;
    return kNoDosError;
  }
  bool any = false;
  for (;;) {
    int c = std::getc(file_);
    if (c == EOF) {
      if (std::ferror(file_))
        return LastDosError() == kNoDosError ? kDiskReadError : LastDosError();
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
    return kNoDosError;
  }
  ++line_number_;
  return kNoDosError;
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

DosError ReadTextLines(const std::string& path, std::vector<std::string>& lines) {
  lines.clear();
  TextFileReader reader;
  if (DosError code = reader.Open(path); code != kNoDosError) return code;
  for (;;) {
    std::string line;
    bool at_end = false;
    if (DosError code = reader.ReadLine(line, at_end); code != kNoDosError) return code;
    if (at_end) break;
    lines.push_back(std::move(line));
  }
  return kNoDosError;
}

TextFileWriter::~TextFileWriter() { Close(); }

DosError TextFileWriter::Open(const std::string& path, Mode mode) {
  Close();
  error_ = kNoDosError;
  if (path.empty()) return kFileNotFound;
  if (DosError code = CheckNotDirectory(path); code != kNoDosError) return code;
  file_ = std::fopen(path.c_str(), mode == Mode::kAppend ? "ab" : "wb");
  if (file_ == nullptr) return LastDosErrorForPath(path);
  return kNoDosError;
}

DosError TextFileWriter::Write(std::string_view text) {
  if (file_ == nullptr) return kFileNotOpen;
  if (error_ != kNoDosError) return error_;
  if (!text.empty() && std::fwrite(text.data(), 1, text.size(), file_) != text.size()) {
    error_ = LastDosError();
    if (error_ == kNoDosError) error_ = kDiskFull;
  }
  return error_;
}

DosError TextFileWriter::WriteLine(std::string_view text) {
  if (DosError code = Write(text); code != kNoDosError) return code;
  return Write(line_end_);
}

DosError TextFileWriter::Close() {
  if (file_ == nullptr) return error_;
  if (error_ == kNoDosError && std::fflush(file_) != 0) {
    error_ = LastDosError();
    if (error_ == kNoDosError) error_ = kDiskFull;
  }
  if (std::fclose(file_) != 0 && error_ == kNoDosError) {
    error_ = LastDosError();
    if (error_ == kNoDosError) error_ = kDiskFull;
  }
  file_ = nullptr;
  return error_;
}

}  // namespace zel
