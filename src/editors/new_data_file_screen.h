// Saving an editor's data as a new native data file, as the truth table editor and the data
// matrix editor do it: New data file (the name, the question before replacing a file, the
// save) and leaving with unsaved changes. The editor supplies the writing of the pair.
#pragma once

#include <functional>
#include <string>

#include "data/native_writer.h"
#include "model/function_record.h"
#include "system/result_codes.h"
#include "terminal/console.h"
#include "truthtable/new_data_file_name.h"

namespace zel {

// Writes the editor's data as the pair `name` (safely: on failure the old files stay).
using DataFileSave = std::function<DataFileSaveResult(const NewDataFileName& name)>;

class NewDataFileScreen {
 public:
  NewDataFileScreen(Console& console, FunctionRecord& record, DataFileSave save);

  // Asked before a name is chosen for a save: false refuses the save (the check has told the
  // user why). None: every save may go ahead.
  void SetSaveCheck(std::function<bool()> check) { may_save_ = std::move(check); }

  // The editor's data changed (a recode, an edit).
  void MarkChanged() { changed_ = true; }
  bool Changed() const { return changed_; }
  bool SavedBefore() const { return saved_before_; }
  int FilesWritten() const { return files_written_; }

  // New data file: the name (with the question before replacing a file) and the save; true
  // when a file was written. The record takes the new name only then.
  bool NewDataFile();
  // Leaving: true when the editor may close (nothing changed, Quit, or a save succeeded);
  // false to go on editing.
  bool Leave();

 private:
  // The name dialog and the file-exists question; false when the user gave up.
  bool ChooseName(NewDataFileName& name);
  // "Saving..." on row 25, the save, and the disk error when it failed.
  bool SaveTo(const NewDataFileName& name);

  Console& console_;
  FunctionRecord& record_;
  DataFileSave save_;
  std::function<bool()> may_save_;
  std::string typed_name_;  // what the name dialog shows next
  bool changed_ = false;
  bool saved_before_ = false;
  int files_written_ = 0;
};

}  // namespace zel
