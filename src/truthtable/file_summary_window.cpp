// The File Summary window.
#include "truthtable/file_summary_window.h"

#include "truthtable/reading_texts.h"
#include "widgets/message_box.h"

namespace zel {

// Shows the lines of FileSummaryLines with three buttons whose results are the enum's own values,
// so the box's answer casts straight back.
FileSummaryChoice ShowFileSummary(Console& console, const DataSet& data) {
  MessageBox box("File Summary", FileSummaryLines(data));
  box.AddButton(" ~M~inimize ", keys::kAltM, static_cast<int>(FileSummaryChoice::kMinimize));
  box.AddButton(" ~A~gain  ", keys::kAltA, static_cast<int>(FileSummaryChoice::kAgain));
  box.AddButton("  ~L~og  ", keys::kAltL, static_cast<int>(FileSummaryChoice::kLog));
  // The cast in the return checks nothing, so this result too must be a value of the enum.
  box.SetEscapeResult(static_cast<int>(FileSummaryChoice::kAgain));
  box.SetStatusText(
      "Minimize=Minimize Truth Table   Again=Select Variables Again   Log=Save to Log");
  return static_cast<FileSummaryChoice>(box.Run(console));
}

}  // namespace zel
