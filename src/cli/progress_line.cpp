// The progress line on standard error.
#include "cli/progress_line.h"

#include <unistd.h>

#include "cli/interruption.h"
#include "system/clock.h"

namespace zel {
namespace {
// Keeps one terminal line up to date by returning to its start and overwriting it. Show limits how
// often it draws and remembers the length drawn, which the next Show or Clear needs to blank
// leftovers.
constexpr std::int64_t kRedrawMs = 100;
constexpr std::size_t kWidth = 79;  // never wraps on an 80-column terminal
}  // namespace

ProgressLine::ProgressLine(std::FILE* stream) : stream_(stream) {}

ProgressLine::~ProgressLine() { Clear(); }

std::FILE* ProgressLine::TerminalStream() { return isatty(STDERR_FILENO) ? stderr : nullptr; }

void ProgressLine::Show(const std::string& text, bool force) {
  if (stream_ == nullptr) return;
  const std::int64_t now = SteadyMilliseconds();
  // A negative time means nothing has been drawn yet, so the first text always appears.
  if (!force && last_ms_ >= 0 && now - last_ms_ < kRedrawMs) return;
  last_ms_ = now;
  std::string line = text.substr(0, kWidth);
  const std::size_t length = line.size();
  // Going from 30 characters to 20 adds 10 blanks; the text is then written again to leave the
  // cursor at its end.
  if (length < shown_) line.append(shown_ - length, ' ');
  std::fprintf(stream_, "\r%s\r%s", line.c_str(), line.substr(0, length).c_str());
  std::fflush(stream_);
  shown_ = length;
  NoteProgressWidth(shown_);
}

void ProgressLine::Clear() {
  if (stream_ == nullptr || shown_ == 0) return;
  std::fprintf(stream_, "\r%s\r", std::string(shown_, ' ').c_str());
  std::fflush(stream_);
  shown_ = 0;
  NoteProgressWidth(0);
}

}  // namespace zel
