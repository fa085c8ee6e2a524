// Message lines as text.
#include "cli/message_text.h"

#include "system/text_layout.h"

namespace zel {

// Turns message lines made for the screens, and result codes, into words for standard error. Blank
// lines are skipped, so the joined text has no doubled blanks: " Disk full. ", "", "Try again"
// become "Disk full. Try again".
std::string MessageText(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) {
    const std::string trimmed(Trimmed(line));
    if (trimmed.rfind("Use Alt-", 0) == 0) break;
    if (trimmed.empty()) continue;
    if (!text.empty()) text += ' ';
    text += trimmed;
  }
  return text;
}

// Callers add the cause in parentheses only when it is not empty, so a code without words here
// leaves their message as it is.
std::string DosErrorCause(ResultCode code) {
  switch (code) {
    case kFileNotFound:
      return "file not found";
    case kPathNotFound:
      return "directory not found";
    case kTooManyOpenFiles:
      return "too many open files";
    case kAccessDenied:
      return "access denied";
    case kDiskReadError:
      return "read error";
    case kDriveNotReady:
      return "input/output error";
    case kOutOfMemory:
      return "not enough memory";
    default:
      return {};
  }
}

}  // namespace zel
