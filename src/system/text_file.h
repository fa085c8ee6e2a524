// Text files read and written by lines. Lines end with LF or CR LF when read (a Ctrl-Z ends
// the file, as DOS editors left it); written lines end with the writer's line end. Failures
// are DOS error numbers.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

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
  // Flushes and closes; reports a full disk here if the buffer could not be written.
  DosError Close();
  bool IsOpen() const { return file_ != nullptr; }

 private:
  std::FILE* file_ = nullptr;
  std::string line_end_ = "\n";
  DosError error_ = kNoDosError;  // the first failure; later writes give it again
};

}  // namespace zel
