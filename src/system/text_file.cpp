// Text files by lines.
#include "system/text_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "system/dos_error.h"
#include "system/file_services.h"
#include "system/scratch_cleanup.h"

namespace zel {

// Reads text a character at a time into lines and writes text either through a FileReplacement or
// straight to a descriptor. The reader keeps an end flag next to the stream, so a Ctrl-Z ends the
// text although bytes may follow it. The writer's Open picks the route, and Write, Close and
// Discard follow it by asking whether the replacement is open. The first failure stays in error_
// until the next Open, so a caller may write many lines and look only at what Close returns.
TextFileReader::~TextFileReader() { Close(); }

DosError TextFileReader::Open(const std::string& path) {
  Close();
  if (const DosError code = OpenRegularFileForReading(path, file_); code != kNoDosError)
    return code;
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
  // Tells an empty line from the end of the file: "ab" followed by Ctrl-Z gives the line "ab"
  // first, and only the next call reports the end.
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
      // A lone CR ends a line too, so the character after it is put back unless it is the LF of a
      // pair: "a\r\rb" reads as "a", an empty line and "b".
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

// Peeks one character and puts it back, so the next ReadLine still gets it; a reader that is not
// open counts as at its end.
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
    // On a failure, the lines read before it stay in `lines`.
    if (DosError code = reader.ReadLine(line, at_end); code != kNoDosError) return code;
    if (at_end) break;
    lines.push_back(std::move(line));
  }
  return kNoDosError;
}

namespace {

constexpr std::size_t kWriteBufferSize = 64 * 1024;

}  // namespace

TextFileWriter::~TextFileWriter() { Discard(); }

DosError TextFileWriter::Open(const std::string& path, Mode mode) {
  Discard();
  // Has to follow Discard, which leaves kFileNotOpen behind when it gives up an open file.
  error_ = kNoDosError;
  buffer_.clear();
  mode_ = mode;
  created_ = false;
  old_length_ = -1;
  if (path.empty()) return kFileNotFound;
  if (const DosError code = TrustedLinkTarget(path, target_); code != kNoDosError) return code;
  struct stat st {};
  const bool exists = stat(target_.c_str(), &st) == 0;
  if (exists && S_ISDIR(st.st_mode)) return kAccessDenied;
  if (exists && !S_ISREG(st.st_mode)) {
    // A device or a pipe: nothing to replace or cut back; a pipe nobody reads is not ready.
    fd_ = ::open(target_.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    return fd_ < 0 ? LastDosErrorForPath(target_) : kNoDosError;
  }
  // The file's own bits decide, also for root: a listing made read-only is not replaced.
  if (exists && !IsWritableFile(target_)) return kAccessDenied;
  if (mode == Mode::kAppend) {
    int fd = -1;
    if (const DosError code = OpenRegularFile(target_, O_WRONLY | O_CREAT | O_APPEND, fd);
        code != kNoDosError) {
      return code;
    }
    fd_ = fd;
    created_ = !exists;
    old_length_ = exists ? static_cast<long long>(st.st_size) : 0;
    // The result may be ignored: with all places taken, Undo still cuts the file back on the
    // normal path.
    RegisterFileToCutBack(fd_, old_length_);
    if (created_) RegisterScratchFile(target_);  // a file the listing made goes with it
    return kNoDosError;
  }
  const DosError opened = replacement_.Open(target_);
  // A directory that takes no new files, but a file that may be written: in place.
  if (opened == kAccessDenied && exists) {
    fd_ = ::open(target_.c_str(), O_WRONLY | O_TRUNC | O_NOFOLLOW | O_CLOEXEC);
    return fd_ < 0 ? LastDosErrorForPath(target_) : kNoDosError;
  }
  return opened;
}

DosError TextFileWriter::Flush() {
  // After a failure nothing more is sent, and the buffer is emptied either way, so failed text is
  // not tried again.
  if (error_ == kNoDosError && !buffer_.empty()) error_ = WriteAllTo(fd_, buffer_);
  buffer_.clear();
  return error_;
}

DosError TextFileWriter::Write(std::string_view text) {
  if (!IsOpen()) return kFileNotOpen;
  if (error_ != kNoDosError) return error_;
  if (replacement_.IsOpen()) return error_ = replacement_.Write(text);
  buffer_.append(text);
  if (buffer_.size() >= kWriteBufferSize) Flush();
  return error_;
}

DosError TextFileWriter::WriteLine(std::string_view text) {
  if (DosError code = Write(text); code != kNoDosError) return code;
  return Write(line_end_);
}

void TextFileWriter::Undo() {
  replacement_.Discard();
  // An old length of -1 marks a device or pipe opened for appending, which has nothing to cut
  // back.
  if (fd_ >= 0 && mode_ == Mode::kAppend && old_length_ >= 0) {
    if (created_) {
      ::unlink(target_.c_str());
    } else if (ftruncate(fd_, static_cast<off_t>(old_length_)) != 0) {
      // Nothing more can be done; the error is reported already.
    }
  }
}

void TextFileWriter::Unregister() {
  UnregisterFileToCutBack(fd_);
  if (created_) UnregisterScratchFile(target_);
}

DosError TextFileWriter::Close() {
  if (!IsOpen()) return error_;
  if (replacement_.IsOpen()) {
    if (error_ == kNoDosError) error_ = replacement_.Commit();
    replacement_.Discard();
    return error_;
  }
  Flush();
  if (error_ != kNoDosError) Undo();
  // Comes before the descriptor is closed: its number may be reused, and a signal handler would
  // then cut back an unrelated file.
  Unregister();
  if (::close(fd_) != 0 && error_ == kNoDosError) error_ = LastDosError();
  fd_ = -1;
  return error_;
}

void TextFileWriter::Discard() {
  if (!IsOpen()) return;
  buffer_.clear();
  Undo();
  Unregister();
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  if (error_ == kNoDosError) error_ = kFileNotOpen;  // later writes and Close find no file
}

}  // namespace zel
