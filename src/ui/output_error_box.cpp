// The error box of output and file loading.
#include "ui/output_error_box.h"

#include "widgets/message_box.h"

namespace zel {

// Turns an error code into a title and message lines, and shows them in a box with a single Ok
// button. The title and the lines are chosen separately from the same code, so a new file-loading
// error needs an entry in both functions.
std::string OutputErrorTitle(OutputError error) {
  return error == kLoadOutOfMemory || error == OutputErrorOf(kFileNotFound) ? "File Error"
                                                                            : "Output Error";
}

std::vector<std::string> OutputErrorLines(OutputError error) {
  // Converting to a plain integer lets the load error and the result codes be labels of one
  // switch; their values must differ for it to compile.
  switch (static_cast<std::uint16_t>(error)) {
    case kLoadOutOfMemory:
      return {" Insufficient Memory to Load File. "};
    case kFileNotFound:
      return {"    Cannot Find File.    "};
    case kPathNotFound:
      return {" Cannot Find Path for Output File. "};
    case kAccessDenied:
      return {" File Access Denied.  Either the Disk ", " is Full or the File Name is also the ",
              " Name of a Directory."};
    case kDiskFull:
      return {"   Disk is Full.    "};
    case kWriteProtected:
      return {" Disk is Write Protected. "};
    case kDriveNotReady:
      return {" Drive is Not Ready for Output. ", " Is the Drive Door Open? "};
    case kPrinterOutOfPaper:
      return {" Printer is Out of Paper. "};
    case kPrinterNotReady:
      return {" Printer is Not Ready. ", " Is it On?  Is it On Line? "};
    // Codes without a label still get a message, so the box always has text.
    default:
      return {" An Unknown Output Error has Occurred. "};
  }
}

void ShowOutputErrorBox(Console& console, OutputError error) {
  MessageBox box(OutputErrorTitle(error), OutputErrorLines(error));
  box.AddButton("   ~O~k   ", keys::kAltO, 1);
  box.Run(console);
}

}  // namespace zel
