// Texts of saving a new data file.
#include "editors/data_file_save_texts.h"

#include "data/native_writer.h"

namespace zel {

// The default branch takes every code that has no text of its own, so the result always holds
// exactly one line.
std::vector<std::string> SaveErrorLines(ResultCode code) {
  switch (code) {
    case kDiskFull:
      return {" Disk is Full!  ZEL Cannot Create this File. "};
    case kWriteProtected:
      return {" Disk is Write-Protected!  ZEL Cannot Create this File. "};
    case kDriveNotReady:
      return {" Drive is Not Ready!  ZEL Cannot Create this File. "};
    default:
      return {" Output Error!  ZEL Cannot Create this File. "};
  }
}

// Only a count of exactly 1 takes the singular: 1 gives "1 CaseID", "It was" and "it Reads", while
// 3 gives "3 CaseIDs", "They were" and "they Read".
std::vector<std::string> ChangedCaseIdLines(int count) {
  const bool one = count == 1;
  // The explicit std::string is needed where a line would otherwise add two character pointers.
  return {" " + std::to_string(count) + (one ? " CaseID" : " CaseIDs") +
              " held a Comma or a Control Character, ",
          std::string(" which a ZEL Data File cannot hold.  ") + (one ? "It was " : "They were "),
          std::string(" written with \"") + kCaseIdStandIn + "\" in its Place, so that " +
              (one ? "it Reads " : "they Read "),
          " Back Whole. "};
}

}  // namespace zel
