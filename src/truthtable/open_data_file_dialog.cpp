// Choosing a data file and its type.
#include "truthtable/open_data_file_dialog.h"

#include "model/function_record.h"
#include "system/file_services.h"
#include "truthtable/case_reading.h"
#include "truthtable/case_reading_window.h"
#include "truthtable/file_type.h"
#include "truthtable/missing_file_window.h"
#include "ui/help_topics.h"
#include "widgets/file_dialog.h"

namespace zel {
namespace {

// Takes the user from picking a file to loaded variable names. The file dialog repeats until an
// existing file is chosen or the user gives up; then the type is settled, the old data set cleared
// and LoadVariableNames called. Each cancelled path goes through ForgetFile, so the record is not
// left naming a file that was never opened.
void ForgetFile(FunctionRecord& record) {
  record.file_name.clear();
  record.directory.clear();
  record.file_type = 0;
}

}  // namespace

ResultCode OpenDataFile(Console& console, DataSet& data, Settings& settings, std::string& directory,
                        const ShowHelpTopic& help) {
  FunctionRecord& record = *data.truth_table;
  for (;;) {
    FileDialog dialog(directory, settings.LastFileMask());
    dialog.SetHints(
        "Type a File Name, Directory (Ending with /), or Mask (e.g. *.*) and Press \x11\xc4\xd9",
        "To Open:  Highlight a File Name and Press <Enter>",
        "To Change:  Highlight a Drive or Directory and Press <Enter>",
        "Open the File Highlighted in the Files List", "Return to Log without Opening a File");
    if (help) dialog.SetHelp([&help](Console&) { help(kHelpFileSelection); });
    const DialogChoice chosen = dialog.Run(console);
    settings.SetLastFileMask(dialog.Mask());
    if (chosen != DialogChoice::kAccepted) {
      ForgetFile(record);
      return kCancelled;
    }
    if (!FileExists(dialog.Path())) {
      // A directory picked as a file comes here too: it cannot be read as data.
      if (MissingFileWindow(console, dialog.FileName())) continue;
      ForgetFile(record);
      return kCancelled;
    }
    directory = dialog.Directory();
    record.file_name = dialog.FileName();
    record.directory = dialog.Directory();
    break;
  }

  int type = FileTypeOfPath(settings, record.file_name);
  if (type == 0) {
    // The type the file's start names is marked; the user may still choose another.
    const FileType named = FileTypeFromContents(record.directory + record.file_name);
    type = AskFileType(console, record.file_name, named != 0 ? named : kFileNative, help);
  }
  if (type == 0) {
    ForgetFile(record);
    return kCancelled;
  }
  record.file_type = static_cast<std::uint8_t>(type);

  // A new file: nothing of the one before stays in the data set.
  ClearDataSet(data);
  data.truth_table = &record;
  ScreenCaseReadingUi ui(console);
  const ResultCode result = LoadVariableNames(data, ui);
  // Told when the file is opened, not again whenever its names are read for a function.
  if (result == kOk && data.name_clash) ui.ShowNameClash(record, *data.name_clash);
  return result;
}

}  // namespace zel
