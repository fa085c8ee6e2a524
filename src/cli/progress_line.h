// Progress of a long read or search on standard error: one line rewritten in place and
// cleared at the end, and only when standard error is a terminal (a script's log stays clean).
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

namespace zel {

class ProgressLine {
 public:
  // `stream` nullptr: no progress at all.
  explicit ProgressLine(std::FILE* stream);
  ~ProgressLine();
  ProgressLine(const ProgressLine&) = delete;
  ProgressLine& operator=(const ProgressLine&) = delete;

  // Standard error when it is a terminal, else nothing.
  static std::FILE* TerminalStream();

  // Shows `text` unless the line was drawn less than a tenth of a second ago (`force`: now).
  void Show(const std::string& text, bool force = false);
  // Blanks the line.
  void Clear();

 private:
  std::FILE* stream_;
  std::int64_t last_ms_ = -1;
  std::size_t shown_ = 0;  // characters on the line now
};

}  // namespace zel
