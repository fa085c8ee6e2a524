// The words of a minimization that stopped on its own.
#include "minimize/minimization_errors.h"

namespace zel {

// Turns a result code into message lines: a memory shortage gets its own two lines, and every
// other code is treated as a scratch file failure with a third line chosen by the code.
std::vector<std::string> MinimizationErrorLines(ResultCode code) {
  if (code == kOutOfMemory) {
    return {" The Minimization was Stopped: There is ",
            " Not Enough Memory for this Truth Table. "};
  }
  std::vector<std::string> lines = {" The Minimization was Stopped: ZEL could ",
                                    " not Write or Read its Scratch Files "};
  switch (code) {
    case kDiskFull:
      lines.emplace_back(" (the Disk is Full). ");
      break;
    case kAccessDenied:
    case kWriteProtected:
      lines.emplace_back(" (Access Denied). ");
      break;
    // A code without wording of its own is shown as its number.
    default:
      lines.emplace_back(" (File Error " + std::to_string(code) + "). ");
      break;
  }
  return lines;
}

}  // namespace zel
