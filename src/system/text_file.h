// Text files read and written by lines. Lines end with LF or CR LF when read (a Ctrl-Z ends
// the file, as DOS editors left it); written lines end with the writer's line end. Failures
// are DOS error numbers.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "system/file_replacement.h"
#include "system/result_codes.h"

namespace zel {

class TextFileReader {
 public:
  TextFileReader() = default;
  ~TextFileReader();
  TextFileReader(const TextFileReader&) = delete;
  TextFileReader& operator=(const TextFileReader&) = delete;

  DosError Open(const std::string& path);
  // The next line without its line end. At the end of the file `at_end` becomes true and
  // `line` is empty (a last line without a line end is still a line).
  DosError ReadLine(std::string& line, bool& at_end);
  bool AtEnd();
  void Close();
  bool IsOpen() const { return file_ != nullptr; }
  // Number of lines read so far.
  long LineNumber() const { return line_number_; }

 private:
  std::FILE* file_ = nullptr;
  bool ended_ = false;
  long line_number_ = 0;
};

// Reads every line of a text file.
DosError ReadTextLines(const std::string& path, std::vector<std::string>& lines);

// Replace writes the new text as a FileReplacement, put over the old file only when all of it
// is written, so a full disk or a failure leaves the old file whole. Append remembers the
// file's length and cuts it back to that length when the writing fails. Links are written
// through when they may be trusted (TrustedLinkTarget); a device or a pipe is written in place,
// and so is a file whose folder takes no new files.
class TextFileWriter {
 public:
  enum class Mode { kReplace, kAppend };

  TextFileWriter() = default;
  ~TextFileWriter();
  TextFileWriter(const TextFileWriter&) = delete;
  TextFileWriter& operator=(const TextFileWriter&) = delete;

  DosError Open(const std::string& path, Mode mode = Mode::kReplace);
  void SetLineEnd(std::string_view line_end) { line_end_ = line_end; }  // default "\n"
  DosError Write(std::string_view text);
  DosError WriteLine(std::string_view text = {});
  // Writes what is buffered and puts the file in place; on any failure (writing included)
  // the file is left as it was before Open, and the first failure is returned.
  DosError Close();
  // Gives up what was written: the file stays as it was before Open.
  void Discard();
  bool IsOpen() const { return fd_ >= 0 || replacement_.IsOpen(); }

 private:
  DosError Flush();
  void Undo();
  void Unregister();  // from the signal handlers' lists

  FileReplacement replacement_;  // Replace, when the file's folder takes a new file
  int fd_ = -1;                  // Append, or written in place
  std::string target_;           // the file the text is for, links followed
  Mode mode_ = Mode::kReplace;
  bool created_ = false;       // Append: the file did not exist before
  long long old_length_ = -1;  // Append: the length to cut back to (-1: not a plain file)
  std::string buffer_;
  std::string line_end_ = "\n";
  DosError error_ = kNoDosError;  // the first failure; later writes give it again
};

}  // namespace zel
